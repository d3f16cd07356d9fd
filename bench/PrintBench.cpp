// Printing to PDF files through the main window's commands.
#include "Harness.h"

#include "racecard/frmQVView.h"
#include "support/PdfPrinter.h"

#include <QAction>

namespace qv::bench {
namespace {

/// Times a print command that makes so many jobs, given on a full field of the sample's last day.
void MeasurePrinting(Timing& timing, const QString& command, int jobs)
{
    const test::ProgramFolder folder(test::Data::Sample);
    const test::PdfPrinter printer;
    frmQVView& view = frmQVView::Open();
    const QStringList keys =
        folder.Rows("SELECT レースキー FROM T番組データ WHERE 年月日 = '20191208' AND 頭数 = 18 LIMIT 1");
    Require(!keys.isEmpty(), "a full field");
    folder.Write("QVView.ini", "[QVView]\r\nRACE_KEY=" + keys.front().toLatin1());
    view.handOver.timView_Timer();
    Require(view.RACE_KEY == keys.front(), "the race on show");

    int expected = 0;
    timing.Measure([&] { view.Command(command).trigger(); }, [&] { expected += jobs; });
    Require(printer.Jobs() == expected && folder.Log().isEmpty(), "every card printed");
}

void OneCard(Timing& timing)
{
    MeasurePrinting(timing, "mnuPrint", 1);
}

void WholeDay(Timing& timing)
{
    MeasurePrinting(timing, "mnuPrintToday", 36);
}

const Figures printFigures([] {
    Figure("print/one card to PDF", Within(50), OneCard);
    Figure("print/a day's 36 races to PDF", Within(2000), WholeDay, 5);
});

} // namespace
} // namespace qv::bench
