#pragma once

#include "app/CardForm.h"
#include "card/Bands.h"
#include "card/GridInteraction.h"
#include "card/StatusBar.h"
#include "card/TabStrip.h"
#include "ext/SpreadHelper.h"
#include "platform/engine/Workspace.h"
#include "platform/forms/Form.h"
#include "platform/spread/Spread.h"

#include <optional>

class QToolBar;

namespace qv {

/// What the two race-card windows have in common: the frame, and the card of one race in one table family.
/// Their commands are free functions that are handed the window; see card/Commands.h.
class CardWindow : public Form, public CardForm {
public:
    ~CardWindow() override { ResignCurrent(); }

    const TableFamily family;
    RaceKey RACE_KEY; ///< The race on show; empty when there is none.
    QString UMA_NO;   ///< The two-digit number of the runner last right-clicked.

    // Controls
    SelectionBand& Picture1;
    CommentBand& Picture2;
    TabStrip& tabView;
    Spread& sprData;
    StatusBar& stbStatus;
    SpreadHelper SSData;
    GridInteraction interaction;

    /// What the lists or labels of the selection band say.
    virtual RaceName Selection() const = 0;

    /// Rebuilds the card in the columns of the selected tab. Does nothing while the window is disabled; never raises.
    virtual void ViewData() = 0;

    /// Fills the box of the race's watch label.
    void ViewCheckRace();
    void ViewCheckRace(const Database& database);

    /// What a row of the card says under one of the fields that every card starts with.
    QString RunnerField(int row, const QString& field) const;

    /// The menu entry of that name. A toolbar button follows the enabled state of the entry it stands for.
    QAction& Command(const QString& name) const;

    /// Makes this gCurForm, without waiting for the desktop to activate it.
    void MakeCurrent();

    /// True when no race-card window is at work and no dialog or pop-up menu is open: the race on show may change.
    static bool AllIdle();

    // CardForm
    QString Name() const override { return objectName(); }
    QWidget& Window() override { return *this; }
    void SetStatus(const QString& text) override { stbStatus.SetText(text); }
    void ShowProgress(bool visible) override { stbStatus.ShowProgress(visible); }
    void StartProgress(int steps) override { stbStatus.StartProgress(steps); }
    void StepProgress() override
    {
        stbStatus.StepProgress([this] { BeforeEventsInBuild(); });
    }

protected:
    CardWindow(const QString& name, TableFamily family);

    /// Completes the frame.
    void LayOut(QToolBar* tlbMain, QToolBar* tlbSub);
    void AddColumnSetTabs();

    /// Runs `build` on an emptied card with every race-card window disabled, and shows the result in one step.
    /// False after a failure, which is logged.
    bool Rebuild(const std::function<void(const Database&)>& build);

    /// The card of RACE_KEY, and what the bands say about it.
    void FillCard(const Database& database);

    void Form_Activate() override { MakeCurrent(); }
    bool Form_Unload() override;

private:
    /// What the bands and the payout command are to say of the race on show. A build collects it and puts it on the
    /// window as the card ends, so that each of them changes once, with the card, and the window is laid out once.
    struct Outline {
        QString weather;
        QString going;
        QString headerLine;
        RaceLabel label;
        bool payouts = false;
    };

    void ClearCard();
    void ShowOutline(const Outline& outline);
    void BeforeEventsInBuild();
    void ResignCurrent();

    std::optional<Outline> outline_;   ///< Only while a build runs.
    std::optional<Snapshot> snapshot_; ///< While a build reads, until events run.
};

} // namespace qv
