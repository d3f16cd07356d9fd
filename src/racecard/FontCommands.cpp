#include "racecard/FontCommands.h"

#include "app/mdlQVCommon.h"
#include "grid/frmQVFont.h"
#include "platform/Error.h"
#include "racecard/frmQVView.h"

#include <QAction>

namespace qv {
namespace {

constexpr int kLarge = 15;
constexpr int kMedium = 12;
constexpr int kSmall = 9;

void SetFontSize(frmQVView& view, int points)
{
    try {
        WriteFontSize(points);
    } catch (const Error&) {
        TickFontSize(view, ReadFontSize());
        throw;
    }
    view.ViewData();
}

} // namespace

void mnuFontL_Click(frmQVView& view)
{
    SetFontSize(view, kLarge);
}

void mnuFontM_Click(frmQVView& view)
{
    SetFontSize(view, kMedium);
}

void mnuFontS_Click(frmQVView& view)
{
    SetFontSize(view, kSmall);
}

void mnuFontE_Click(frmQVView& view)
{
    frmQVFont(&view).exec();
    view.ViewData();
}

void TickFontSize(frmQVView& view, int points)
{
    static const QHash<int, QString> presets = {{kSmall, "mnuFontS"}, {kMedium, "mnuFontM"}, {kLarge, "mnuFontL"}};
    view.Command(presets.value(points, "mnuFontE")).setChecked(true);
}

} // namespace qv
