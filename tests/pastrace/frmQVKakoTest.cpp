/*
 * Opens the card of a horse's five earlier runs and checks its labels as a user would see them:
 * text, colour, room and drawn glyphs. Tests put values into the run records first and then build
 * a card, since a card shows what the records held at that time. The later tests compare the text
 * drawn without the shaper with the shaped form, first for characters that need shaping and then
 * for the texts of the sample database. Helpers for fit, scroll range and glyph placement are
 * shared among them.
 */
#include "pastrace/frmQVKako.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "support/FullStopShapes.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

class FiveRunCard : public testing::Test {
protected:
    // The query's own field list is the yardstick, so a field added to it makes the tests demand a
    // label. 競走成績キー is taken out because the card does not show it. The database is reached
    // through the program folder, which is why folder is the first member and exists before this
    // body runs.
    FiveRunCard()
    {
        const Recordset query = TBOpr(DBOpn(gQVDB), "SELECT * FROM 前走データ");
        for (const Field& field : query.Fields())
            fields << field.name;
        fields.removeOne("競走成績キー");
    }

    // Builds a new card from the present state of horse, so values must be set before the call. It
    // returns only once the window is exposed, because sizes and scroll ranges are not settled
    // earlier.
    frmQVKako& Show() const
    {
        auto* card = new frmQVKako(horse);
        card->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(card));
        return *card;
    }

    static void ExpectNoTextCut(const QWidget& card)
    {
        for (const QLabel* label : card.findChildren<QLabel*>()) {
            const QRect room = label->contentsRect();
            // Text must be measured with the label's own wrapping; without the flag a long comment
            // would count as one overlong line.
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
            const QSize text = label->fontMetrics().boundingRect(room, wrap, label->text()).size();
            EXPECT_LE(text.width(), room.width()) << label->objectName();
            EXPECT_LE(text.height(), room.height()) << label->objectName();
            // A label large enough for its text can still stick out of its panel and be clipped
            // there.
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << label->objectName();
        }
    }

    static QSize Overflow(const QWidget& card)
    {
        // A scroll bar's maximum is 0 when the content fits, so QSize(0, 0) means that nothing has
        // to be scrolled.
        const auto* scroller = card.findChild<QScrollArea*>();
        return {scroller->horizontalScrollBar()->maximum(), scroller->verticalScrollBar()->maximum()};
    }

    ProgramFolder folder;
    QStringList fields;
    EarlierRuns horse;
};

TEST_F(FiveRunCard, ShowsEveryFieldOfTheQueryOnceInItsRunsPanel)
{
    // Each field holds its own name as its value, so a label's text tells which field it shows.
    // The comparison then fails for a field that is missing, doubled or added.
    for (const QString& field : fields)
        horse.datKako[1].SetItem(field, field);
    const frmQVKako& card = Show();

    QStringList shown;
    for (const QLabel* label : Find(card, "騎手名_1").findChildren<QLabel*>())
        shown << label->text();
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(fields));
    // In object names full-width digits and letters become half-width and brackets become an
    // underscore, so 前３Ｆ is found under lbl前3F.
    EXPECT_EQ(LabelText(card, "lbl前3F_1"), "前３Ｆ");
    EXPECT_EQ(LabelText(card, "lbl1_2着馬名_1"), "1(2)着馬名");
    // The record index starts at 0 for the latest run, so index 1 carries the heading for the
    // second run back.
    EXPECT_EQ(LabelText(Find(card, "Label2_1"), "Label1_1"), "前\n二\n走");
    ExpectNoTextCut(card);
    EXPECT_EQ(Overflow(card), QSize(0, 0));
}

TEST_F(FiveRunCard, ColoursTheTrend)
{
    // Half-width and full-width letters both count, and an empty trend is blue like Ｂ. Ｃ is white
    // and therefore needs the black background checked for run 4.
    const std::pair<const char*, Colour> trends[] = {
        {"AA", kRed}, {"Ａ", kRed}, {"Ｂ", kBlue}, {"", kBlue}, {"Ｃ", kWhite}};
    for (int run = 0; run < 5; ++run)
        horse.datKako[run].SetItem("上昇度", trends[run].first);
    const frmQVKako& card = Show();

    for (int run = 0; run < 5; ++run) {
        QLabel& label = Find<QLabel>(card, ArrayName("lbl上昇度", run));
        EXPECT_EQ(ToColour(label.palette().color(QPalette::WindowText)), trends[run].second) << run;
        // The corner pixel lies outside the letters and so gives the background as it was drawn.
        EXPECT_EQ(ToColour(label.grab().toImage().pixelColor(0, 0)), run == 4 ? kBlack : kWhite) << run;
    }
}

TEST_F(FiveRunCard, GrowsForALongCommentAndScrollsOnceTheScreenIsFull)
{
    const QString sentence = "直線で前が詰まり、追い出しが遅れた。";
    // Taken before any comment is set, as the width that a longer text must not change.
    const int plainWidth = Show().width();
    // Eight sentences still fit on the screen: the card grows in height only and needs no
    // scrolling.
    horse.datKako[0].SetItem("レースコメント", sentence.repeated(8));
    const frmQVKako& tall = Show();
    ExpectNoTextCut(tall);
    EXPECT_EQ(tall.width(), plainWidth);
    EXPECT_EQ(Overflow(tall), QSize(0, 0));

    // A hundred sentences exceed the screen. The height then stays below the available one, and
    // the rest is reached by scrolling down, not sideways.
    horse.datKako[4].SetItem("脚元コメント", sentence.repeated(100));
    const frmQVKako& full = Show();
    ExpectNoTextCut(full);
    EXPECT_LT(full.height(), full.screen()->availableSize().height());
    EXPECT_EQ(Overflow(full).width(), 0);
    EXPECT_GT(Overflow(full).height(), 0);
}

// CTest runs this at the desktop scales 1, 1.5 and 2 (QT_SCALE_FACTOR) too.
TEST_F(FiveRunCard, PointsOfTimesWeightsAndMarginsReadAsPoints)
{
    // Each with a "1" beside its point, whose upright the point may be as thick as.
    const std::tuple<const char*, const char*, const char*> fields[] = {{"タイム", "lblタイム", "1:54.1"},
                                                                        {"前３Ｆ", "lbl前3F", "36.1"},
                                                                        {"後３Ｆ", "lbl後3F", "31.4"},
                                                                        {"斤量", "lbl斤量", "51.0"},
                                                                        {"1(2)着タイム差", "lbl1_2着タイム差", "0.1"}};
    for (const auto& [field, name, text] : fields)
        horse.datKako[0].SetItem(field, text);
    const frmQVKako& card = Show();

    // At a scale above 1 the edges of a point need not fall on whole pixels, so one pixel of
    // deviation is allowed there.
    const int leeway = qApp->devicePixelRatio() > 1 ? 1 : 0;
    for (const auto& [field, name, text] : fields) {
        QLabel& label = Find<QLabel>(card, ArrayName(name, 0));
        // The picture says something about the point only if the label shows this very text.
        ASSERT_EQ(label.text(), text);
        const QImage picture = label.grab().toImage();
        EXPECT_THAT(FullStopFaults(picture, 1, leeway), testing::IsEmpty())
            << name << " at scale " << qApp->devicePixelRatio() << "\n"
            << Drawing(picture);
    }
}

using Places = std::vector<std::tuple<QString, QList<quint32>, QList<QPointF>>>;

/// The glyphs of the text on one line, and where they go.
Places Glyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    // glyphRuns gives nothing until a line has been laid out. One line without a set width keeps
    // the text from wrapping.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Places places;
    for (const QGlyphRun& run : layout.glyphRuns())
        places.emplace_back(run.rawFont().familyName(), run.glyphIndexes(), run.positions());
    // Sorted by font family, since a text drawn from several fonts comes in several runs, and the
    // comparison should not depend on their order.
    std::ranges::sort(places, {}, [](const auto& place) { return std::get<QString>(place); });
    return places;
}

// Returns a copy whose style strategy is replaced as a whole, which drops PreferNoShaping and lets
// the shaper work; the caller's font is untouched.
QFont Shaped(QFont font)
{
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

TEST_F(FiveRunCard, ShapesATextWithMarksHiddenCharactersOrOnesFromAnotherFont)
{
    // These are a combining voiced mark, a combining accent, an invisible joiner and accented
    // Latin letters. Placing them glyph by glyph may differ from the shaped result, so their
    // labels must come out as if shaped.
    const QString texts[] = {"か\u3099ら", "Jose\u0301", "騎手\u200d名", "ÝÀÝÀ ŸÄ ÀÝ Ŵà Ţé"};
    for (int run = 0; run < 4; ++run) {
        horse.datKako[run].SetItem("騎手名", texts[run]);
        // The same text goes into a name label and a time label, so both are tested with it.
        horse.datKako[run].SetItem("タイム", texts[run]);
    }
    const frmQVKako& card = Show();

    for (int run = 0; run < 4; ++run) {
        for (const char* field : {"lbl騎手名", "lblタイム"}) {
            const QLabel& label = Find<QLabel>(card, ArrayName(field, run));
            EXPECT_EQ(Glyphs(label.text(), label.font()), Glyphs(label.text(), Shaped(label.font()))) << field << run;
        }
    }
    ExpectNoTextCut(card);
}

/// The labels skip the shaper, which changes nothing for the card's font: each text of the sample takes the same
/// glyphs at the same places, and so the same size, as it does when shaped.
TEST(FiveRunCardText, IsLaidOutAsTheShaperWouldForEveryTextOfTheSample)
{
    const ProgramFolder folder(Data::Sample);
    Recordset runs = TBOpr(DBOpn(gQVDB), "SELECT * FROM 前走データ");
    // Guards against a sample too small for the comparison to mean much.
    ASSERT_GT(runs.RecordCount(), 1000);
    EarlierRuns named; // each label shows the name of its field
    for (const Field& field : runs.Fields())
        named.datKako[0].SetItem(field.name, field.name);
    // Keyed by label text, which is the field name here, so each field's values are later measured
    // in the font that its own label uses.
    std::map<QString, QFont> fonts;
    for (const QLabel* label : Find(*new frmQVKako(named), "騎手名_0").findChildren<QLabel*>())
        fonts[label->text()] = label->font();

    int compared = 0;
    for (const Field& field : runs.Fields()) {
        if (field.name == "競走成績キー")
            continue;
        ASSERT_TRUE(fonts.contains(field.name)) << field.name;
        const QFont font = fonts[field.name];
        // If the label's font did shape, both sides below would be the same font and the
        // comparison would pass without proving anything.
        ASSERT_EQ(font.styleStrategy() & QFont::PreferNoShaping, QFont::PreferNoShaping) << field.name;
        const QFont shaped = Shaped(font);

        // A set, because many runs repeat the same text and laying it out once is enough.
        QSet<QString> texts;
        for (runs.MoveFirst(); !runs.Eof(); runs.MoveNext())
            texts.insert(runs[field.name].Text());
        for (const QString& text : texts) {
            // The size decides the room that a label takes, while the glyphs and positions decide
            // how it looks; both must agree.
            EXPECT_EQ(QFontMetrics(font).size(0, text), QFontMetrics(shaped).size(0, text)) << text;
            EXPECT_EQ(Glyphs(text, font), Glyphs(text, shaped)) << text;
            ++compared;
        }
    }
    // Counts distinct texts per field, so that a query returning mostly blanks or repeats cannot
    // pass unnoticed.
    EXPECT_GT(compared, 2000);
}

} // namespace
} // namespace qv::test
