// From the double-click on a runner with five earlier runs to its painted card.
#include "Harness.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/forms/Application.h"
#include "racecard/frmQVView.h"
#include "support/Widgets.h"

#include <QTest>
#include <QWindow>

namespace qv::bench {
namespace {

void FiveRunCard(Timing& timing)
{
    const test::ProgramFolder folder(test::Data::Sample);
    // Has to come before DBOpn below, which opens whatever gQVDB names.
    UseTenYears(folder);
    // A row reads as race key|horse number. With no row, value(0) is an empty text, which splits
    // into one part and so fails the check for two.
    const QStringList veteran =
        folder.Rows("SELECT レースキー, 馬番 FROM T競走馬データ WHERE 前走５競走成績キー <> '' ORDER BY 1 DESC LIMIT 1")
            .value(0)
            .split(u'|');
    Require(veteran.size() == 2, "a runner with five runs");

    frmQVView& view = frmQVView::Open();
    view.SelectRace(FindRace(DBOpn(gQVDB), TableFamily::T, veteran[0]).value());
    view.ViewData();
    Require(QTest::qWaitForWindowExposed(&view), "a window on the screen");
    const int col = GetColByCaption(view.sprData.Cells(), "５走詳細");

    QWidget* card = nullptr;
    const auto open = [&] {
        // The horse number serves as the row, which holds as long as the card lists the runners by
        // number from row 1.
        Q_EMIT view.sprData.DblClick(col, veteran[1].toInt());
        DoEvents();
        card = test::ShownWindow("frmQVKako");
        Require(card && card->windowHandle()->isExposed(), "a card on the screen");
    };
    // Each repetition starts without a card. Before the first, `card` is null and the delete does
    // nothing; after that, the step sets it anew.
    timing.Measure(open, [&] {
        delete card;
        DoEvents();
    });
    // The labels count from 0, so _4 belongs to the fifth run.
    Require(!test::Find<QLabel>(*card, "lbl年月日_4").text().isEmpty(), "five runs on the card");
    Require(folder.Log().isEmpty(), "an empty log");
}

const Figures fiveRunFigures([] { Figure("five runs, ten years", Within(kFrameMs), FiveRunCard); });

} // namespace
} // namespace qv::bench
