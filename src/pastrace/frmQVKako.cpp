#include "pastrace/frmQVKako.h"

#include "pastrace/RunPanels.h"
#include "platform/forms/Placement.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace qv {
namespace {

constexpr QSize kLeastSize = Twips(5535, 9735);
constexpr QMargins kDesktopFrame(4, 32, 4, 4); // the real one is known only once the window is on the screen

} // namespace

frmQVKako::frmQVKako(const EarlierRuns& horse) : BoardForm("frmQVKako", Qt::Tool)
{
    setWindowTitle(horse.horseName + " - 過去５走詳細データ");

    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    setCentralWidget(scroller);
    QWidget* panels = MakeRunPanels(horse.datKako);
    scroller->setWidget(panels);

    // As large as the panels need; what the screen has no room for scrolls.
    Remeasure(*this, [this, scroller, panels] {
        const QSize room = screen()->availableSize().shrunkBy(kDesktopFrame);
        QSize size = panels->minimumSizeHint().expandedTo({kLeastSize.width(), 0});
        if (panels->hasHeightForWidth())
            size.setHeight(panels->heightForWidth(size.width()));
        size = kLeastSize.expandedTo(size + QSize(0, BarsHeight()));
        if (size.height() > room.height())
            size.rwidth() += scroller->verticalScrollBar()->sizeHint().width();
        setFixedSize(size.boundedTo(room));
    });
}

} // namespace qv
