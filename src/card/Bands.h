#pragma once

#include "card/RaceInfo.h"

#include <QLabel>

// The two bands between a race-card window's toolbar and its tabs.
namespace qv {

/// Which race is on show, and its weather and going.
class SelectionBand : public QWidget {
public:
    SelectionBand();

    /// Takes the three controls that name the race: lists or labels.
    void SetControls(QWidget* date, QWidget* venue, QWidget* race);

    void ShowWeather(const QString& text) { weather_->setText(text); }
    void ShowGoing(const QString& text) { going_->setText(text); }

    /// A bordered label of the band, wide enough for `sample`.
    static QLabel* MakeBox(const QString& name, const QString& sample);

private:
    QLabel* weather_;
    QLabel* going_;
};

/// The race's watch label and its header line.
class CommentBand : public QWidget {
    Q_OBJECT

public:
    CommentBand();

    void ShowLabel(const RaceLabel& label);
    void ShowHeaderLine(const QString& text) { lblProgram->setText(text); }

Q_SIGNALS:
    void LabelDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblCheckRace;
    QLabel* lblProgram;
    QFrame* Shape2;
};

} // namespace qv
