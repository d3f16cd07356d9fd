#include "card/NoteCommands.h"

#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "card/CardWindow.h"
#include "db/mdlKTAccess.h"
#include "tools/WatchDialog.h"
#include "tools/frmQVUser.h"

namespace qv {
namespace {

/// Shows the dialog for that row; true when it saved. The database is not held open while the user types.
template <typename Editor, typename... Values>
bool Edit(CardWindow& window, const NoteRow& row, const Values&... values)
{
    const auto stored = row.Read(DBOpn(gQVDB), Editor::kFields);
    if (!stored)
        return false;
    gUserDataUpdate = false;
    Editor(row, *stored, values..., &window).exec();
    return gUserDataUpdate;
}

template <typename Editor>
bool EditLabel(CardWindow& window, const NoteRow& row)
{
    const QStringList labels = LabelsInUse(DBOpn(gQVDB), Editor::kLabelTables);
    return Edit<Editor>(window, row, labels);
}

} // namespace

void lblCheckRace_DblClick(CardWindow& window)
{
    if (EditLabel<frmQVCheckRace>(window, NoteRow::OfRace(window.family, window.RACE_KEY)))
        window.ViewCheckRace();
}

void mnuCheckUma_Click(CardWindow& window)
{
    const QString horse = window.RunnerField(window.sprData.Current().row, "血統登録番号");
    if (EditLabel<frmQVCheckUma>(window, NoteRow::OfHorse(horse)))
        window.ViewData();
}

void mnuInputComment_Click(CardWindow& window)
{
    if (Edit<frmQVUser>(window, NoteRow::OfRunner(window.family, window.RACE_KEY, window.UMA_NO)))
        window.ViewData();
}

} // namespace qv
