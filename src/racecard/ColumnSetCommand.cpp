#include "racecard/ColumnSetCommand.h"

#include "app/mdlQVView.h"
#include "card/BuiltInTabs.h"
#include "card/CardWindow.h"
#include "grid/frmQVViewOpt.h"

namespace qv {

void mnuOption_Click(CardWindow& window)
{
    TabStrip& tabs = window.tabView;
    const int firstSet = int(BuiltInTabs().size());

    frmQVViewOpt editor(&window);
    QObject::connect(&editor, &frmQVViewOpt::SetAdded, [&](const QString& name) { tabs.Add(name); });
    QObject::connect(&editor, &frmQVViewOpt::SetDeleted, [&](const QString& name) {
        // The card is rebuilt after the editor, and only when something was applied.
        const QSignalBlocker noRebuild(tabs);
        tabs.Remove(name, firstSet);
    });
    editor.exec();
    if (!gViewOptCancel)
        window.ViewData();
}

} // namespace qv
