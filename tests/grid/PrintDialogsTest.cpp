/*
 * Drives the page setup, font and preview dialogs through their named controls and checks what
 * reaches the global settings, the INI file, the log and the printer. Each test opens its own
 * program folder first, since the dialogs take their starting values from the settings that go
 * with it. Closing with OK or Enter stores, Cancel discards, and a margin that cannot be used
 * keeps the dialog open.
 */
#include "app/mdlQVCommon.h"
#include "grid/frmQVFont.h"
#include "grid/frmQVPreview.h"
#include "grid/frmQVPrintOption.h"
#include "support/PdfPrinter.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(PageSetup, EnterStoresTheVariablesAndTheTextsAsTyped)
{
    const ProgramFolder folder(Data::None);
    frmQVPrintOption dialog(nullptr);
    dialog.show();
    EXPECT_EQ(Find<QLineEdit>(dialog, "txtPrintMarginTop").text(), "1400");

    Click(dialog, "chkPrintColor");
    // The blanks and the leading zero are deliberate: the variable must become 720, while the file
    // keeps the text exactly as typed.
    Type(Find(dialog, "txtPrintMarginBottom"), " 0720 ");
    Type(Find(dialog, "txtPrintMarginLeft"), "500");
    QTest::keyClick(&Find(dialog, "txtPrintMarginLeft"), Qt::Key_Return);

    EXPECT_FALSE(dialog.isVisible());
    // A function rather than a value, so that each call reads the globals afresh, once after the
    // dialog and once after GetIniFile.
    const auto settings = [] {
        return std::tuple(gPrintSmartPrint, gPrintColor, gPrintMarginBottom, gPrintMarginLeft);
    };
    EXPECT_EQ(settings(), std::tuple(true, false, 720, 500));
    EXPECT_TRUE(folder.Read("QV.INI").contains("PrintMarginBottom= 0720 \r\n"));
    // Reading the file back shows that the padded text still parses to 720.
    GetIniFile();
    EXPECT_EQ(settings(), std::tuple(true, false, 720, 500));
}

TEST(PageSetup, ABadMarginOrCancelStoresNothing)
{
    const ProgramFolder folder(Data::None);
    const QByteArray before = folder.Read("QV.INI");
    frmQVPrintOption dialog(nullptr);
    dialog.show();
    // This change must be dropped along with the margins, so gPrintSmartPrint is expected to be
    // true still at the end.
    Click(dialog, "chkPrintSmartPrint");

    size_t messages = 0;
    // The last text is one more than the largest 32-bit int. Each entry must add exactly one
    // message and leave the dialog open.
    for (const char* text : {"", "-1", "1.5", "1,400", "abc", "2147483648"}) {
        Type(Find(dialog, "txtPrintMarginTop"), text);
        Click(dialog, "cmdOK");
        EXPECT_EQ(folder.messages.size(), ++messages) << text;
    }
    EXPECT_TRUE(dialog.isVisible());
    // A valid margin now stands in the field, so it is Cancel alone that keeps it from being
    // stored.
    Type(Find(dialog, "txtPrintMarginTop"), "100");
    Click(dialog, "cmdCancel");

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(gPrintSmartPrint);
    EXPECT_EQ(gPrintMarginTop, 1400);
    EXPECT_EQ(folder.Read("QV.INI"), before);
}

TEST(PageSetup, AFileThatCannotBeWrittenIsToldAndTheSettingsHoldForThisRun)
{
    ProgramFolder folder(Data::None);
    // The folder is locked before OK, so writing the file fails while the variable still takes the
    // new margin.
    folder.MakeReadOnly(".");
    frmQVPrintOption dialog(nullptr);
    dialog.show();
    Type(Find(dialog, "txtPrintMarginTop"), "100");
    Click(dialog, "cmdOK");

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(gPrintMarginTop, 100);
    ASSERT_EQ(folder.messages.size(), 1u);
    EXPECT_TRUE(folder.messages[0].text.contains("QV.INI"));
}

TEST(FontDialog, StepsWithinItsRangeAndStoresOnOkAlone)
{
    const ProgramFolder folder(Data::None);
    const struct {
        int stored;
        QString arrow, button;
        int result;
    } cases[] = {{9, "Up", "cmdOK", 11}, {9, "Up", "cmdCancel", 9}, {35, "Up", "cmdOK", 36}, {6, "Down", "cmdOK", 5}};
    for (const auto& [stored, arrow, button, result] : cases) {
        WriteFontSize(stored);
        frmQVFont dialog(nullptr);
        dialog.show();
        Click(dialog, "UpDown1_" + arrow);
        Click(dialog, "UpDown1_" + arrow);
        Click(dialog, button);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(ReadFontSize(), result);
    }
}

TEST(Preview, PagesZoomsAndPrintsWhatItShows)
{
    const ProgramFolder folder(Data::None);
    PdfPrinter printer;
    Sheet sheet(2, 1);
    // Two columns this wide do not share a page, which gives two pages. The red cell sits in the
    // second column, so page two looks different from page one.
    sheet.ColumnAt(1).width = sheet.ColumnAt(2).width = 9000;
    sheet.At(2, 1).backColor = kRed;
    frmQVPreview dialog(sheet, {.colour = true}, nullptr);
    dialog.show();
    auto& page = Find<QAbstractScrollArea>(dialog, "picPage");
    const QImage first = page.grab().toImage();

    Click(dialog, "cmdNextPage");
    // The second click finds no further page and must stay on 2 / 2.
    Click(dialog, "cmdNextPage");
    EXPECT_EQ(Find<QLabel>(dialog, "lblPage").text(), "2 / 2");
    EXPECT_NE(page.grab().toImage(), first);

    EXPECT_EQ(page.horizontalScrollBar()->maximum(), 0);
    Find<QComboBox>(dialog, "cmbZoom").setCurrentText("200%");
    EXPECT_GT(page.horizontalScrollBar()->maximum(), 0);

    Click(dialog, "cmdPrint");
    EXPECT_EQ(printer.Pages().size(), 2);
    // With the printer unusable, the same button must give one log entry and one message.
    printer.usable = false;
    Click(dialog, "cmdPrint");
    EXPECT_EQ(folder.Log().filter("vaSpreadPreview1").size(), 1);
    EXPECT_EQ(folder.messages.size(), 1u);
}

} // namespace
} // namespace qv::test
