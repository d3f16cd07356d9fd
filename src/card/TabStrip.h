#pragma once

#include <QIcon>
#include <QWidget>

#include <vector>

namespace qv {

/// Tabs in as many rows as the width asks for. A tab keeps its place when it is selected, and a click leaves the focus
/// where it is. Captions are plain text; tabs count from 0.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    TabStrip();

    /// At the end. The first tab is selected without a Click.
    void Add(const QString& caption, const QIcon& icon = {});

    /// The first tab of that caption, looking from tab `from` on. When it was selected, the first tab of all takes its
    /// place.
    void Remove(const QString& caption, int from = 0);

    QStringList Captions() const;
    QString SelectedCaption() const { return tabs_.empty() ? QString() : tabs_[selected_].caption; }
    void Select(int index);
    QRect TabRect(int index) const;

    int heightForWidth(int width) const override;

Q_SIGNALS:
    /// Another tab was selected.
    void Click();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Tab {
        QString caption;
        QIcon icon;
    };

    int ContentWidth(int index) const;
    int RowHeight() const;

    std::vector<QRect> Arrange(int width) const;
    int TabAt(QPoint point) const;
    void MoveState(int& state, int index);
    void PaintTab(QPainter& painter, int index, const QRect& rect) const;

    std::vector<Tab> tabs_;
    // A layout asks for the arrangement many times over; measuring every caption each time would cost more than all
    // else it does.
    mutable std::vector<int> contentWidths_;
    int selected_ = 0;
    int hovered_ = -1;
};

} // namespace qv
