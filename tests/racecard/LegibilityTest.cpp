/*
 * Checks that texts stay whole under a larger desktop font and readable under a dark palette, in
 * the race-card window and in the dialogs it opens. The windows are drawn into images and measured
 * there, because a label's properties do not tell whether its text was cut or in which colours it
 * came out. InEveryDialog opens the dialogs one after another and passes each to the caller's
 * check while it is showing. The font is changed with windows already open, whereas the palette is
 * set before the first one is built.
 */
#include "racecard/MainWindow.h"

#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "support/Legibility.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace qv::test {
namespace {

using testing::IsEmpty;

/// The windows that the race-card window opens by a click, each to be looked at while it shows.
void InEveryDialog(frmQVView& view, const std::function<void(QWidget&)>& look)
{
    const std::pair<QString, std::function<void()>> dialogs[] = {
        {"frmQVSirusi", [&] { Click(view, "tlbSirusi"); }},
        {"frmQVAbout", [&] { Choose(view, "mnuVersion"); }},
        {"frmQVFont", [&] { Choose(view, "mnuFontE"); }},
        {"frmQVPrintOption", [&] { Choose(view, "mnuUser"); }},
        {"frmQVCheckRace", [&] { QTest::mouseDClick(&Find(view, "lblCheckRace"), Qt::LeftButton); }},
        {"frmQVViewOpt", [&] { Choose(view, "mnuOption"); }},
    };
    for (const auto& [name, open] : dialogs)
        WithModal(name, open, look);
}

/// The darker palette of a common theme tool: light text on a panel of #222020.
QPalette DarkPalette()
{
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, "#222020"},
                                       {QPalette::WindowText, "#ffffff"},
                                       {QPalette::Base, "#3d3d3d"},
                                       {QPalette::AlternateBase, "#5c5b5a"},
                                       {QPalette::Text, "#ffffff"},
                                       {QPalette::Button, "#424245"},
                                       {QPalette::ButtonText, "#ffffff"},
                                       {QPalette::Light, "#979797"},
                                       {QPalette::Midlight, "#5e5c5b"},
                                       {QPalette::Mid, "#4a4947"},
                                       {QPalette::Dark, "#302f2e"},
                                       {QPalette::Shadow, "#e7e4e0"},
                                       {QPalette::Highlight, "#12608a"},
                                       {QPalette::HighlightedText, "#f9f9f9"}})
        dark.setColor(role, QColor(colour));
    return dark;
}

/// From the first to the last column of the part that holds a pixel unlike the part's left edge.
int InkWidth(const QImage& image, const QRect& part)
{
    // The pixel halfway down the left edge is taken as the background, so the part must begin
    // outside the text.
    const QColor fill = image.pixelColor(part.left(), part.center().y());
    // Starting beyond both ends makes a part without ink give a negative width: columns 10 to 19
    // give 9 - 20 + 1 = -10, which fails any positive lower limit. Ink in columns 12 to 17 gives
    // 6.
    int first = part.right() + 1;
    int last = part.left() - 1;
    for (int x = part.left(); x <= part.right(); ++x) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            if (Contrast(image.pixelColor(x, y), fill) >= 2) {
                first = std::min(first, x);
                last = x;
                // One pixel is enough to count the column.
                break;
            }
        }
    }
    return last - first + 1;
}

TEST_F(MainWindowTest, ALargerDesktopFontCutsNoTextInAnyWindow)
{
    AddRace(kRace1);
    // The added set brings a tab of its own, which is included in the 18 captions below.
    AddColumnSet("予想メモ", {{"T競走馬データ", "脚質"}});
    Open();
    QFont larger = QApplication::font();
    larger.setPointSizeF(14);
    WithModal(
        "frmQVSirusi", [&] { Click(*view, "tlbSirusi"); },
        [&](QWidget& dialog) {
            // Set while both the main window and this dialog are open, so both have to lay
            // themselves out again. The dialogs opened further down are built with the larger font
            // from the start.
            QApplication::setFont(larger);
            // Once it is laid out anew.
            EXPECT_TRUE(WaitFor([&] { return CutTexts(dialog).isEmpty(); }))
                << CutTexts(dialog).join(", ").toStdString();
        });

    EXPECT_TRUE(WaitFor([&] { return CutTexts(*view).isEmpty(); })) << CutTexts(*view).join(", ").toStdString();
    // A caption is cut where less of it is drawn than it measures, give or take the glyphs' own margins.
    const QFontMetrics metrics = view->tabView.fontMetrics();
    const QImage strip = view->tabView.grab().toImage();
    const QStringList captions = view->tabView.Captions();
    ASSERT_EQ(captions.size(), 18);
    for (int tab = 0; tab < captions.size(); ++tab) {
        const QRect place = view->tabView.TabRect(tab);
        // A tab that is scrolled away or pushed past the edge would fail here.
        EXPECT_TRUE(view->tabView.rect().contains(place)) << captions[tab];
        EXPECT_GT(place.height(), metrics.height()) << captions[tab];
        // Three pixels are taken off each side so that the tab's border does not count as ink. The
        // allowance is a quarter of the line height, so at a height of 24 a caption may be drawn 6
        // pixels narrower than it measures.
        EXPECT_GE(InkWidth(strip, place.adjusted(3, 3, -3, -3)),
                  metrics.horizontalAdvance(captions[tab]) - metrics.height() / 4)
            << captions[tab];
    }
    InEveryDialog(*view, [](QWidget& dialog) {
        EXPECT_TRUE(WaitFor([&] { return CutTexts(dialog).isEmpty(); }))
            << dialog.objectName().toStdString() << ": " << CutTexts(dialog).join(", ").toStdString();
    });
}

TEST_F(MainWindowTest, OnADarkDesktopIndicatorsAndColouredTextsStayReadable)
{
    QApplication::setPalette(DarkPalette());
    AddRace(kRace1);
    Open();

    auto& header = Find<QLabel>(*view, "lblProgram");
    ASSERT_FALSE(header.text().isEmpty());
    EXPECT_GE(DrawnContrast(header), kTextContrast);

    // Grid columns count from 1 and the header list from 0, hence the + 1. Row 2 is the second
    // runner.
    const QRect name = view->sprData.CellRect({int(Headers(*view).indexOf("馬名")) + 1, 2});
    ASSERT_FALSE(name.isEmpty());
    // One pixel is left out on each side to keep the grid lines out of the count.
    const QImage cell = view->sprData.viewport()->grab(name.adjusted(1, 1, -1, -1)).toImage();
    QColor darkest = Qt::white;
    int white = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            white += cell.pixelColor(x, y) == Qt::white;
            // The value of a colour is its largest component, so pure red ranks as high as white.
            // What this finds is the pixel nearest to black, the core of a letter's stroke.
            darkest = std::min(darkest, cell.pixelColor(x, y), [](auto a, auto b) { return a.value() < b.value(); });
        }
    }
    // More than half of the cell must be pure white although the palette's base colour is dark, so
    // the cell keeps its own background and needs dark text on it.
    EXPECT_GT(white, cell.width() * cell.height() / 2);
    EXPECT_GE(Contrast(darkest, Qt::white), 15);

    InEveryDialog(*view, [](QWidget& dialog) {
        const auto* tabs = dialog.findChild<QTabBar*>("tabSirusi");
        // A dialog without these tabs gets a single pass and no click. With them, each page is
        // brought to the front in turn, because the visibility checks below skip whatever lies on
        // a hidden page.
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs)
                QTest::mouseClick(const_cast<QTabBar*>(tabs), Qt::LeftButton, {}, tabs->tabRect(tab).center());
            for (QAbstractButton* option : dialog.findChildren<QAbstractButton*>()) {
                const bool indicator = qobject_cast<QRadioButton*>(option) || qobject_cast<QCheckBox*>(option);
                if (indicator && option->isVisible() && !option->isChecked()) {
                    EXPECT_GE(IndicatorContrast(*option), kIndicatorContrast) << option->objectName();
                }
            }
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->isVisible() && !label->text().trimmed().isEmpty()) {
                    EXPECT_GE(DrawnContrast(*label), kTextContrast) << label->text();
                }
            }
        }
    });
}

} // namespace
} // namespace qv::test
