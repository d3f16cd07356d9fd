/*
 * Runs the dialogs for the user's labels and comments and refreshes the window after a save. Each
 * command first reads what the dialog needs, through database objects that end with their
 * statements, and opens the dialog only if the row was found.
 */
#include "card/NoteCommands.h"

#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "card/CardWindow.h"
#include "db/mdlKTAccess.h"
#include "tools/WatchDialog.h"
#include "tools/frmQVUser.h"

namespace qv {
namespace {

/// True when the dialog saved. Nothing of the database is held while the user types.
bool Saves(NoteDialog&& dialog)
{
    // The flag is shared by the dialogs, so it is cleared first; a value left by an earlier save
    // would otherwise count for this one.
    gUserDataUpdate = false;
    dialog.exec();
    return gUserDataUpdate;
}

} // namespace

void lblCheckRace_DblClick(CardWindow& window)
{
    const QStringList labels = LabelsInUse(DBOpn(gQVDB), frmQVCheckRace::kLabelTables);
    const RaceKey key = GetRaceKey(DBOpn(gQVDB), window.Selection());
    const auto race = NoteRow::OfRace(window.family, key).Read(DBOpn(gQVDB), frmQVCheckRace::kFields);
    // Only the label box depends on this edit, so the card is not rebuilt as it is in the other
    // two commands.
    if (race && Saves(frmQVCheckRace(window.family, key, *race, labels, &window)))
        window.ViewCheckRace();
}

void mnuCheckUma_Click(CardWindow& window)
{
    const QStringList labels = LabelsInUse(DBOpn(gQVDB), frmQVCheckUma::kLabelTables);
    const QString number = window.RunnerField(window.sprData.Current().row, "血統登録番号");
    const auto horse = NoteRow::OfHorse(number).Read(DBOpn(gQVDB), frmQVCheckUma::kFields);
    if (horse && Saves(frmQVCheckUma(number, *horse, labels, &window)))
        window.ViewData();
}

void mnuInputComment_Click(CardWindow& window)
{
    const RaceKey key = GetRaceKey(DBOpn(gQVDB), window.Selection());
    // Leaves before RACE_KEY is changed, so the race on show keeps its key.
    if (key.isEmpty())
        return;
    window.RACE_KEY = key;
    const auto runner = NoteRow::OfRunner(window.family, key, window.UMA_NO).Read(DBOpn(gQVDB), frmQVUser::kFields);
    if (runner && Saves(frmQVUser(window.family, key, window.UMA_NO, *runner, &window)))
        window.ViewData();
}

} // namespace qv
