#include "pastrace/frmQVKako.h"

#include "platform/forms/Placement.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace qv {
namespace {

constexpr QSize kLeastSize = Twips(5535, 9735);
constexpr QMargins kDesktopFrame(4, 32, 4, 4); // the real one is known only once the window is on the screen

} // namespace

frmQVKako::frmQVKako(const EarlierRuns& horse) : frmQVKako()
{
    Fill(horse);
}

frmQVKako::frmQVKako() : BoardForm("frmQVKako", Qt::Tool), panels_(*this)
{
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    setCentralWidget(scroller);
}

void frmQVKako::Fill(const EarlierRuns& horse)
{
    setWindowTitle(horse.horseName + " - 過去５走詳細データ");
    panels_.Fill(horse.datKako);
    // Only now: the layouts would keep the sizes that the empty labels asked for.
    auto* scroller = static_cast<QScrollArea*>(centralWidget());
    QWidget* panels = panels_.Board();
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
