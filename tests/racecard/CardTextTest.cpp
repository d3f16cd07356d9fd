#include "racecard/MainWindow.h"

#include "app/mdlQVCommon.h"
#include "platform/forms/Look.h"
#include "support/Grid.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHeaderView>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace qv::test {
namespace {

constexpr double kLegible = 2 / 3.0 - 0.005; ///< Less than that is past reading; the rest is rounding.
constexpr int kFontSizes[] = {9, 12, 15};

/// Digits, with signs, marks or units, but no word: a number, a date, a time or a record.
bool IsFigure(const QString& text)
{
    static const QRegularExpression word("[\\p{Han}\\p{Hiragana}\\p{Katakana}]");
    return text.contains(QRegularExpression("\\d")) && !text.contains(word);
}

/// The width of the dark pixels, from the leftmost to the rightmost.
int InkWidth(const QImage& image)
{
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

int InkWidth(const QString& text, const QFont& font)
{
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 20, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 30, text);
    painter.end();
    return InkWidth(image);
}

/// Whether a text is a caption with none, some or all of its characters left out.
bool LeavesOut(const QString& caption, const QString& text)
{
    qsizetype at = 0;
    for (const QChar character : text) {
        at = caption.indexOf(character, at) + 1;
        if (at == 0)
            return false;
    }
    return true;
}

class CardText : public SampleWindowTest {
protected:
    // A jockey of another allowance rides the first runner, so that 見習区分２ stands beside 見習い区分 on 直前.
    CardText()
    {
        folder.Execute("UPDATE T直前情報データ SET 騎手名２ = '代騎乗', 見習区分２ = '1' "
                       "WHERE レースキー = '06195201' AND 馬番 = '01'");
    }

    /// Renders the card again in that font size; the tab is read again too.
    CardWindow& Show(int points, const QString& tab)
    {
        WriteFontSize(points);
        frmQVView& window = view ? *view : Open({"2019/12/08", "中山", "1"});
        ChooseTab(window, tab == "出馬表" ? "血統" : "出馬表");
        ChooseTab(window, tab);
        return window;
    }

    static int Col(const CardWindow& window, const QString& header)
    {
        return GetColByCaption(window.sprData.Cells(), header);
    }
};

TEST_F(CardText, EveryTabHasOneHeaderRowInWhichACaptionIsCondensedByOneFactorOrLosesItsEnd)
{
    // Four lines of the card's size over the edge of a header of one: 9 points are 12 pixels at 96 to the inch.
    const std::pair<int, int> heights[] = {{9, 18 + 2 + 3 * 13}, {12, 23 + 2 + 3 * 17}};
    for (const auto& [points, height] : heights) {
        const QStringList tabs = Show(points, "出馬表").tabView.Captions();
        ASSERT_GT(tabs.size(), 17) << "a tab of the user's among the built-in ones";
        for (const QString& tab : tabs) {
            Spread& grid = Show(points, tab).sprData;
            EXPECT_EQ(grid.horizontalHeader()->height(), height) << qPrintable(tab) << " " << points;
            const Sheet& sheet = grid.Cells();
            for (int col = 1; col <= sheet.MaxCols(); ++col) {
                if (!sheet.ColumnAt(col).IsDrawn())
                    continue;
                const QString caption = sheet.GetText(col, 0);
                const QString where = QString("%1 %2 %3").arg(points).arg(tab, caption);
                const FittedText& lines = grid.Fitted({col, 0});
                EXPECT_LE(lines.size(), 4U) << qPrintable(where);
                std::set<double> factors; // as drawn, of the lines that are not turned
                for (const FittedLine& line : lines) {
                    if (line.shape.m12() == 0)
                        factors.insert(line.shape.m11());
                }
                EXPECT_EQ(factors.size(), 1U) << qPrintable(where);
                EXPECT_GE(*factors.begin(), kLegible) << qPrintable(where);
                EXPECT_GE(Condensing(grid, col, 0), kLegible) << qPrintable(where);

                const QString shown = ShownText(grid, col, 0);
                EXPECT_TRUE(LeavesOut(caption, shown) && !shown.isEmpty()) << qPrintable(where);
                EXPECT_EQ(grid.model()->headerData(col - 1, Qt::Horizontal, Qt::ToolTipRole).toString(),
                          shown == caption ? QString() : caption)
                    << qPrintable(where);
            }
        }
    }
}

/// The lines of a header, joined by "/".
QString HeaderLines(Spread& grid, int col)
{
    QStringList lines;
    for (const FittedLine& line : grid.Fitted({col, 0}))
        lines << line.text;
    return lines.join(u'/');
}

TEST_F(CardText, ACaptionTakesAFreeLineBeforeItIsCondensedAndAllItsLinesAreCondensedAlike)
{
    for (const int points : {9, 12}) {
        Spread& grid = Show(points, "出馬表").sprData;
        // 獲得賞金 is a little wider than its column.
        for (const QString prize : {"獲得賞金", "収得賞金"}) {
            const int col = Col(*view, prize);
            ASSERT_GT(QFontMetricsF(Font({}, points)).horizontalAdvance(prize), grid.CellRect({col, 0}).width() - 2);
            EXPECT_EQ(HeaderLines(grid, col), prize.first(2) + "/" + prize.last(2)) << points;
            EXPECT_EQ(Condensing(grid, col, 0), 1) << points;
        }

        // Of 単勝/オッズ, the second line is too wide; the first is condensed by its factor too.
        Show(points, "馬別オッズ");
        const int col = Col(*view, "単勝オッズ");
        ASSERT_EQ(HeaderLines(grid, col), "単勝/オッズ");
        const FittedText& lines = grid.Fitted({col, 0});
        ASSERT_GT(QFontMetricsF(Font({}, points)).horizontalAdvance("オッズ"), grid.CellRect({col, 0}).width() - 2);
        EXPECT_LT(lines.back().shape.m11(), 1) << points;
        EXPECT_EQ(lines.front().shape.m11(), lines.back().shape.m11()) << points;
    }
}

TEST_F(CardText, InAColumnTooNarrowForTwoCharactersEveryCaptionStandsOneALineAndKeepsWhatTellsItApart)
{
    const struct {
        QString tab;
        QString caption;
        QString lines;
    } cases[] = {
        {"出馬表", "性別", "性/別"},
        {"直前", "脚元情報", "脚/元/情/報"},
        // One word loses its end.
        {"出馬表", "ブリンカー", "ブ/リ/ン/カ"},
        // A trailing コード goes first, and the kana of 取り.
        {"成績", "上昇度コード", "上/昇/度"},
        {"成績", "コース取り", "コ/ー/ス/取"},
        // Then the characters before the last word.
        {"出馬表", "見習い区分", "見/習/区/分"},
        {"直前", "見習い区分", "見/習/区/分"},
        {"直前", "見習区分２", "見/習/区/２"},
        {"直前", "直前馬具変更情報", "直/前/情/報"},
        {"調教", "仕上指数変化", "仕/上/変/化"},
        {"成績", "コーナー順位3", "コ/ー/ナ/3"},
        {"成績", "コーナー順位4", "コ/ー/ナ/4"},
    };
    for (const int points : {9, 12}) {
        for (const auto& [tab, caption, lines] : cases) {
            Spread& grid = Show(points, tab).sprData;
            const int col = Col(*view, caption);
            const QString where = QString("%1 %2").arg(points).arg(caption);
            ASSERT_GT(grid.CellRect({col, 0}).width(), 0) << qPrintable(where);
            ASSERT_LT(grid.CellRect({col, 0}).width() - 2,
                      2 * QFontMetricsF(Font({}, points)).horizontalAdvance(u'字') * 2 / 3)
                << qPrintable(where);
            EXPECT_EQ(HeaderLines(grid, col), lines) << qPrintable(where);
            const QString whole = QString(lines).remove(u'/') == caption ? QString() : caption;
            EXPECT_EQ(ToolTipOf(grid, col, 0), whole) << qPrintable(where);
            EXPECT_EQ(grid.model()->headerData(col - 1, Qt::Horizontal, Qt::ToolTipRole).toString(), whole)
                << qPrintable(where);
        }
    }
}

TEST_F(CardText, ACaptionThatFitsItsColumnKeepsItsLinesAndIsCondensedFurtherForItsGap)
{
    // Two full-width characters stand side by side in a column of 3 units at every size, and nine in one of 14 units
    // from 12 points up.
    const struct {
        QString tab;
        QString caption;
        QString lines;
        int fromPoints = 9;
    } cases[] = {
        {"成績", "素点", "素点"},
        {"成績", "出遅", "出遅"},
        {"成績", "中不利", "中/不利"},
        {"成績", "前３Ｆ", "前３Ｆ"},
        {"直前", "増減", "増減"},
        {"直前", "馬体重", "馬/体重"},
        {"馬成績", "芝ダ障害別距離成績", "芝ダ障害別距離成績", 12},
    };
    for (const int points : kFontSizes) {
        for (const auto& [tab, caption, lines, fromPoints] : cases) {
            if (points < fromPoints)
                continue;
            Spread& grid = Show(points, tab).sprData;
            const int col = Col(*view, caption);
            const QString where = QString("%1 %2").arg(points).arg(caption);
            EXPECT_EQ(HeaderLines(grid, col), lines) << qPrintable(where);
            for (const FittedLine& line : grid.Fitted({col, 0}))
                EXPECT_GE(line.shape.m11(), kLegible) << qPrintable(where);
        }
    }
}

TEST_F(CardText, ATextTooLongToReadLosesItsEndAndShowsWholeAsItsToolTip)
{
    const QString whole = "併用 (坂路､コース併用)";
    for (const int points : kFontSizes) {
        Spread& grid = Show(points, "調教").sprData;
        const int col = Col(*view, "調教コース種別");
        const int row = int(ColumnTexts(*view, "調教コース種別").indexOf(whole)) + 1;
        ASSERT_GT(row, 0);

        const QString shown = ShownText(grid, col, row);
        EXPECT_TRUE(whole.startsWith(shown) && shown.size() < whole.size()) << shown;
        EXPECT_GE(Condensing(grid, col, row), kLegible) << points;
        const QFont font = Font({}, points);
        // The room is the cell less its line and a pixel of air.
        EXPECT_GT(QFontMetricsF(font).horizontalAdvance(whole.first(shown.size() + 1)) * 2 / 3,
                  grid.CellRect({col, row}).width() - 2)
            << "the next character would still be legible";
        EXPECT_EQ(ToolTipOf(grid, col, row), whole);

        // As drawn: the letters keep two thirds of their width and stay in their cell.
        const QRect rect = grid.CellRect({col, row});
        const int drawn = InkWidth(grid.viewport()->grab(rect).toImage());
        EXPECT_GE(drawn, InkWidth(shown, font) * kLegible - 1) << points;
        EXPECT_LT(drawn, rect.width() - 1);

        const int plain = int(ColumnTexts(*view, "調教コース種別").indexOf("坂路調教")) + 1;
        ASSERT_GT(plain, 0);
        EXPECT_EQ(ShownText(grid, col, plain), "坂路調教");
        EXPECT_EQ(ToolTipOf(grid, col, plain), "");
    }
}

/// What a header shows, read back from the glyphs that a painter lays out for it: each glyph as the character of the
/// caption that its font draws with it, "?" for any other, and the lines apart by "/".
QString DrawnCaption(const FittedText& lines, const QString& caption)
{
    QStringList texts;
    for (const FittedLine& line : lines) {
        QString text;
        for (const QGlyphRun& run : line.glyphs) {
            QHash<quint32, QChar> characters;
            for (const QChar character : caption) {
                for (const quint32 glyph : run.rawFont().glyphIndexesForString(character))
                    characters.insert(glyph, character);
            }
            for (const quint32 glyph : run.glyphIndexes())
                text += characters.value(glyph, u'?');
        }
        texts << text;
    }
    return texts.join(u'/');
}

/// As drawn: the narrowest factor of the lines that are not turned.
double NarrowestFactor(const FittedText& lines)
{
    double narrowest = 1;
    for (const FittedLine& line : lines) {
        if (line.shape.m12() == 0)
            narrowest = std::min(narrowest, line.shape.m11());
    }
    return narrowest;
}

TEST_F(CardText, NoTwoColumnsOfATabShowTheSameCaptionAndNoneLosesItsNumber)
{
    for (const int points : kFontSizes) {
        for (const QString& tab : Show(points, "出馬表").tabView.Captions()) {
            Spread& grid = Show(points, tab).sprData;
            const Sheet& sheet = grid.Cells();
            SheetPainter paper(Medium::Paper); // of the preview and the printout
            paper.SetSheet(sheet);
            for (const bool onPaper : {false, true}) {
                std::map<QString, QString> captionShowing;
                for (int col = 1; col <= sheet.MaxCols(); ++col) {
                    if (!sheet.ColumnAt(col).IsDrawn())
                        continue;
                    const QString caption = sheet.GetText(col, 0);
                    const FittedText& lines = onPaper ? paper.Fitted({col, 0}) : grid.Fitted({col, 0});
                    const QString drawn = DrawnCaption(lines, caption);
                    const QString shown = QString(drawn).remove(u'/');
                    const QString where =
                        QString("%1 %2 %3 \"%4\"%5").arg(points).arg(tab, caption, drawn, onPaper ? " on paper" : "");
                    EXPECT_TRUE(LeavesOut(caption, shown) && !shown.isEmpty()) << qPrintable(where);
                    const auto [other, isNew] = captionShowing.try_emplace(shown, caption);
                    EXPECT_TRUE(isNew || other->second == caption) << qPrintable(where) << " as " << other->second;
                    for (const QChar character : caption) {
                        if (character.isDigit()) {
                            EXPECT_TRUE(shown.contains(character)) << qPrintable(where);
                        }
                    }
                    // A caption that shows a part of itself is condensed by no more than a quarter.
                    if (shown != caption) {
                        EXPECT_GE(NarrowestFactor(lines), 0.75) << qPrintable(where);
                    }
                }
            }
        }
    }
}

/// Of the dark pixels of an image between two edges, the leftmost and the rightmost column; none where there are none.
std::optional<std::pair<int, int>> InkColumns(const QImage& image, int left, int right)
{
    std::optional<std::pair<int, int>> ink;
    for (int x = left; x < right; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink = std::pair(ink ? ink->first : x, x);
                break;
            }
        }
    }
    return ink;
}

TEST_F(CardText, NeighbouringCaptionsKeepAGapBetweenThem)
{
    for (const int points : kFontSizes) {
        for (const QString& tab : Show(points, "出馬表").tabView.Captions()) {
            const Sheet& sheet = Show(points, tab).sprData.Cells();
            // The whole header row, as the header paints the part of it that it shows.
            SheetPainter screen(Medium::Screen);
            screen.SetSheet(sheet);
            const double ratio = view->sprData.horizontalHeader()->viewport()->devicePixelRatioF();
            QImage image((QSizeF(screen.Width(), screen.HeaderHeight()) * ratio).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            QPainter painter(&image);
            screen.Paint(painter, {{1, 0}, {sheet.MaxCols(), 0}}, {});
            painter.end();

            // A third of a character: captions condensed to their cells' edges, 3 to 5 pixels apart, read as one.
            const double gap = QFontMetricsF(Font({}, points)).horizontalAdvance(u'字') / 3 * ratio;
            int leftInk = -1; // where the ink of the caption before ends, if it has a line of more than one character
            for (int col = 1; col <= sheet.MaxCols(); ++col) {
                if (!sheet.ColumnAt(col).IsDrawn())
                    continue;
                const FittedText& lines = screen.Fitted({col, 0});
                if (std::ranges::all_of(lines, [](const FittedLine& line) { return line.text.size() == 1; })) {
                    leftInk = -1;
                    continue;
                }
                const auto ink = InkColumns(image, int(std::lround(screen.Left(col) * ratio)),
                                            int(std::lround(screen.Left(col + 1) * ratio)));
                ASSERT_TRUE(ink) << qPrintable(sheet.GetText(col, 0));
                if (leftInk >= 0) {
                    EXPECT_GE(ink->first - leftInk - 1, gap)
                        << points << " " << qPrintable(tab) << " " << qPrintable(sheet.GetText(col, 0));
                }
                leftInk = ink->second;
            }
        }
    }
}

TEST_F(CardText, NoFigureLosesACharacterAndNoTextIsCondensedPastReading)
{
    // A prize too large to be read in its column is shown whole all the same.
    folder.Execute("UPDATE T競走馬データ SET 獲得賞金 = 123456789012 WHERE レースキー = '06195201' AND 馬番 = '01'");
    for (const int points : kFontSizes) {
        for (const QString& tab : Show(points, "出馬表").tabView.Captions()) {
            Spread& grid = Show(points, tab).sprData;
            const Sheet& sheet = grid.Cells();
            for (int col = 1; col <= sheet.MaxCols(); ++col) {
                for (int row = 0; row <= sheet.MaxRows() && sheet.ColumnAt(col).IsDrawn(); ++row) {
                    const Cell& cell = sheet.At(col, row);
                    const QString text = row == 0 ? cell.value : cell.Text();
                    if (text.isEmpty() || cell.type == CellType::CheckBox)
                        continue;
                    const QString where = QString("%1 %2 %3 \"%4\"").arg(points).arg(tab, sheet.GetText(col, 0), text);
                    const QString shown = ShownText(grid, col, row);
                    if (IsFigure(text)) {
                        EXPECT_EQ(shown, text) << qPrintable(where);
                    } else if (shown.size() > 1) {
                        EXPECT_GE(Condensing(grid, col, row), kLegible) << qPrintable(where);
                    }
                }
            }
        }
    }
    Spread& grid = Show(9, "出馬表").sprData;
    const int row = int(ColumnTexts(*view, "獲得賞金").indexOf("123456789012")) + 1;
    ASSERT_GT(row, 0);
    EXPECT_EQ(ShownText(grid, Col(*view, "獲得賞金"), row), "123456789012");
    EXPECT_LT(Condensing(grid, Col(*view, "獲得賞金"), row), kLegible);
}

} // namespace
} // namespace qv::test
