/*
 * Builds the queries behind the tabs of the race card, runs them and checks the columns and values
 * that come back. The fixture enters one horse under the same race key in both table families, T
 * for this week and D for the past. AddSet stores a user's own column list, and Names and Values
 * leave out the fixed columns that open each query. The last test takes the texts of the sample
 * data instead and compares their glyphs with those of a QTextLayout.
 */
#include "card/CardQuery.h"

#include "app/mdlQVCommon.h"
#include "card/BuiltInTabs.h"
#include "db/mdlKTAccess.h"
#include "platform/forms/FullStops.h"
#include "platform/forms/Look.h"
#include "platform/spread/TextFitter.h"
#include "platform/text/Text.h"
#include "support/ProgramFolder.h"

#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>

#include <map>

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using enum TableFamily;

// The columns from 着順 to 取消フラグ, which come before those of the tab itself.
constexpr int kFixedColumns = 8;
const RaceKey kKey = "06195201";

class CardQueryTest : public testing::Test {
protected:
    // The key run stands for this race's result and last for that of the race before; tests add
    // result rows under these keys where they need them.
    CardQueryTest()
    {
        folder.Insert("T馬基本データ", {{"血統登録番号", "horse"}, {"生年月日", "20161231"}});
        for (const auto& [family, date] : {std::pair{T, "20191208"}, {D, "20180106"}}) {
            folder.Insert(FamilyTable(family, "番組データ"), {{"レースキー", kKey}, {"年月日", date}});
            folder.Insert(FamilyTable(family, "競走馬データ"), {{"レースキー", kKey},
                                                                {"馬番", "07"},
                                                                {"血統登録番号", "horse"},
                                                                {"競走成績キー", "run"},
                                                                {"前走１競走成績キー", "last"},
                                                                {"走法", "123"}});
        }
    }

    /// From "table.field table.field".
    void AddSet(const QString& name, const QString& columns) const
    {
        // A blank separates the items, so no name may contain one. The table name ends at the
        // first dot, and later dots stay in the field name.
        const QStringList items = columns.split(u' ');
        // The rows go in last first, so that only 表示順, and not the order of insertion, can put the
        // columns right.
        for (int place = int(items.size()); place > 0; --place) {
            folder.Insert("表示項目設定", {{"設定名", name},
                                           {"表示順", place},
                                           {"テーブル名", items[place - 1].section(u'.', 0, 0)},
                                           {"項目名", items[place - 1].section(u'.', 1)}});
        }
    }

    // The recordset is read after the local Database has gone out of scope, so it must not depend
    // on that handle.
    static Recordset Card(TableFamily family, const QString& caption)
    {
        const Database database = DBOpn(gQVDB);
        return database.OpenRecordset(CardQuery(database, family, caption, kKey));
    }

    static QString Names(TableFamily family, const QString& caption, int from = kFixedColumns)
    {
        QStringList names;
        const Recordset card = Card(family, caption);
        for (const Field& field : card.Fields())
            names << field.name;
        return names.mid(from).join(u' ');
    }

    // Reads the first row only. An empty value shows as nothing between two bars.
    static QString Values(TableFamily family, const QString& caption)
    {
        QStringList values;
        const Recordset card = Card(family, caption);
        for (int i = kFixedColumns; i < std::ssize(card.Fields()); ++i)
            values << card[i].Text();
        return values.join(u'|');
    }

    ProgramFolder folder;
};

TEST_F(CardQueryTest, EveryBuiltInListRunsWithItsNumberOfColumns)
{
    // Caption, then the number of columns beyond the fixed ones for T and for D: 血統 gives 8 + 14 =
    // 22 and 8 + 6 = 14. With 0 the past card has the fixed columns alone.
    const std::tuple<const char*, int, int> lists[] = {
        {"出馬表", 14, 13},
        {"馬主・生産者", 3, 3},
        {"馬成績", 20, 0},
        {"騎手成績", 9, 0},
        {"血統", 14, 6},
        {"前日", 26, 26},
        {"ＢＢ", 9, 9},
        {"調教", 17, 17},
        {"馬具・脚元（前走）", 29, 29},
        {"走法", 5, 0},
        {"WEXOコメント（前走）", 4, 4},
        {"体型", 18, 0},
        {"馬別オッズ", 19, 0},
        {"直前", 21, 21},
        {"成績", 32, 32},
        {"馬具・脚元", 29, 29},
        {"WEXOコメント", 4, 4},
    };
    for (const auto& [caption, thisWeek, past] : lists) {
        EXPECT_EQ(std::ssize(Card(T, caption).Fields()), kFixedColumns + thisWeek) << caption;
        EXPECT_EQ(std::ssize(Card(D, caption).Fields()), kFixedColumns + past) << caption;
    }
}

TEST_F(CardQueryTest, ComputesAgesCharactersAndPlaceholders)
{
    EXPECT_EQ(
        Names(T, "出馬表", 0),
        "着順 枠番 馬番 血統登録番号 ユーザ印 馬名 馬名用馬記号 取消フラグ 過去着順 チェック ブリンカー 性別コード "
        "馬齢 騎手名 負担重量 見習い区分 調教師名 調教師所属 生年月日 毛色コード 獲得賞金 収得賞金");
    // Age is the difference of the calendar years, not of full years: born on 2016-12-31, the
    // horse is 2019 - 2016 = 3 in T and 2018 - 2016 = 2 in D, although on 2018-01-06 it has lived
    // for little more than one year.
    EXPECT_EQ(Card(T, "出馬表")["馬齢"].Text(), "3");
    EXPECT_EQ(Card(D, "出馬表")["馬齢"].Text(), "2");
    // The stored 123 is split into one character per column, and the two columns past its end stay
    // empty.
    EXPECT_EQ(Values(T, "走法"), "1|2|3||");

    folder.Insert("T基準オッズ単複", {{"レースキー", kKey}, {"馬番1", "07"}, {"単勝基準", 2.5}});
    folder.Insert("Tオッズ単複", {{"レースキー", kKey}, {"馬番1", "07"}, {"単勝オッズ", 3.5}});
    // The blanks are part of the result: a full-width one in the first column and four ordinary
    // ones in each of four later columns.
    EXPECT_EQ(Values(T, "馬別オッズ"), "　|2.5|3.5||||    |||    |||    |||    |||");

    folder.Execute("UPDATE T馬基本データ SET 生年月日 = ''");
    // An empty birth date must give null and not an age reckoned from empty text.
    EXPECT_TRUE(Card(T, "出馬表")["馬齢"].IsNull());
}

TEST_F(CardQueryTest, AnIndexBringsItsMark)
{
    // The apostrophe in the name must not end a string within the SQL. Each index column is
    // preceded by its mark, except that 万券指数 has none in D.
    AddSet("O'組", "T競走馬データ.ＩＤＭ T競走馬データ.万券指数 T直前情報データ.直前オッズ指数");
    EXPECT_EQ(Names(T, "O'組"), "ＩＤＭ印 ＩＤＭ 万券印 万券指数 直前オッズ印 直前オッズ指数");
    EXPECT_EQ(Names(D, "O'組"), "ＩＤＭ印 ＩＤＭ 万券指数 直前オッズ印 直前オッズ指数");
}

TEST_F(CardQueryTest, ANameOfTwoTablesCarriesItsTable)
{
    // SQLite ignores the case of ASCII letters in names, so JRA成績 and jra成績 clash and both need
    // their table in front.
    folder.Execute("CREATE TABLE 外 (競走成績キー TEXT, jra成績 TEXT)");
    AddSet("英字", "T競走馬拡張データ.JRA成績 外.jra成績");
    EXPECT_EQ(Names(T, "英字"), "T競走馬拡張データ.JRA成績 外.jra成績");

    AddSet("二走", "T成績データ.タイム T前走データ.タイム T前走データ.着順");
    // Both tables of the set read D成績データ on the past card, once by the key run and once by last.
    // Hence the two times differ, and 着順 is the 9 of the earlier race.
    folder.Insert("D成績データ", {{"競走成績キー", "run"}, {"タイム", "1345"}, {"着順", 1}});
    folder.Insert("D成績データ", {{"競走成績キー", "last"}, {"タイム", "2001"}, {"着順", 9}});
    EXPECT_EQ(Names(D, "二走"), "D成績データ.タイム D前走データ.タイム D前走データ.着順");
    EXPECT_EQ(Values(D, "二走"), "1345|2001|9");
}

TEST_F(CardQueryTest, OtherTablesAreJoinedByRunOrByRunner)
{
    // The quotes, bracket, comma and dashes in these names would break the SQL if they were not
    // quoted properly.
    folder.Execute(R"(CREATE TABLE "外]""部" (レースキー TEXT, 馬番 TEXT, 競走成績キー TEXT, "点"",1--" TEXT))");
    // The first row fits the race and horse number but has another run key; the second fits by run
    // key alone. Getting right shows that 競走成績キー decides where a table has it.
    folder.Execute({R"(INSERT INTO "外]""部" VALUES (?, '07', 'other', 'wrong'), ('', '', 'run', 'right'))", {kKey}});
    // One stored set serves both cards: the past card takes its value from the table for past
    // races, 39 instead of 61.
    folder.Insert("偏差値（直前情報）", {{"レースキー", kKey}, {"馬番", "07"}, {"直前偏差値", 61}});
    folder.Insert("偏差値（直前情報・過去分）", {{"レースキー", kKey}, {"馬番", "07"}, {"直前偏差値", 39}});
    AddSet("コメント", R"(偏差値（直前情報）.直前偏差値 外]"部.点",1--)");

    EXPECT_EQ(Values(T, "コメント"), "61|right");
    EXPECT_EQ(Values(D, "コメント"), "39|right");
}

TEST_F(CardQueryTest, ABadSetFailsUnlessABuiltInListHidesIt)
{
    AddSet("表なし", "ない表.点");
    AddSet("項目なし", "T競走馬データ.ない項目");
    AddSet("クエリ", "前走データ.着順");
    for (const char* set : {"表なし", "項目なし", "クエリ"})
        EXPECT_NE(ErrorOf([&] { Card(T, set); }), 0) << set;

    // This set has the name of a built-in list, which takes precedence, so the unknown table does
    // not matter.
    AddSet("馬主・生産者", "ない表.点");
    EXPECT_EQ(Names(T, "馬主・生産者"), "馬主名 生産者名 産地名");
}

/// Of each font, the glyphs in order and where they stand from the start of the baseline; and the width.
using SetGlyphs = std::pair<std::map<QString, std::vector<std::pair<quint32, QPointF>>>, double>;

// Grouping by font family and measuring from the origin makes two results equal even if they
// divide a text into runs differently.
SetGlyphs Placed(const QList<QGlyphRun>& runs, QPointF origin, double width)
{
    SetGlyphs set{{}, width};
    for (const QGlyphRun& run : runs) {
        auto& glyphs = set.first[run.rawFont().familyName()];
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            glyphs.emplace_back(run.glyphIndexes()[i], run.positions()[i] - origin);
    }
    return set;
}

/// The card sets each text as the shaper would, though it leaves the shaper out where it has nothing to do: on screen
/// and on paper, for every header and value that the built-in lists give for the sample's races.
TEST(CardText, IsSetAsTheShaperWouldForEveryTextOfTheSample)
{
    const ProgramFolder folder(Data::Sample);
    const Database database = DBOpn(gQVDB);
    QSet<QString> texts;
    for (const RaceKey& key : folder.Rows({"SELECT レースキー FROM T番組データ"})) {
        for (const BuiltInTab& tab : BuiltInTabs()) {
            Recordset card = database.OpenRecordset(CardQuery(database, T, tab.caption, key));
            for (const Field& field : card.Fields())
                texts.insert(OnOneLine(field.name));
            for (; !card.Eof(); card.MoveNext()) {
                for (int field = 0; field < std::ssize(card.Fields()); ++field)
                    texts.insert(OnOneLine(card[field].Text()));
            }
        }
    }
    ASSERT_GT(texts.size(), 2000);

    int plain = 0;
    GlyphInks inks;
    for (const Medium medium : {Medium::Screen, Medium::Paper}) {
        TextFitter fitter(medium);
        for (const bool bold : {false, true}) {
            QFont font = Font(kProportionalFont, 9, bold);
            // Hinting could shift the glyphs, so the layout to compare with must do without it on
            // paper.
            if (medium == Medium::Paper)
                font.setHintingPreference(QFont::PreferNoHinting);
            for (const QString& text : texts) {
                const FittedLine& fitted = fitter.Fit({text, kProportionalFont, 9, bold, 1 << 20}).front();
                QTextLayout layout(text, font);
                layout.beginLayout();
                const QTextLine line = layout.createLine();
                layout.endLayout();
                QList<QGlyphRun> runs = line.glyphRuns();
                // Adding the ascent to the top of the line gives the baseline, from which Placed
                // measures.
                const QPointF origin(line.x(), line.y() + line.ascent());
                if (medium == Medium::Screen && text.contains(u'.'))
                    TakeFullStops(runs, origin, inks); // drawn apart, as the card draws them
                EXPECT_EQ(Placed(fitted.glyphs, fitted.origin, fitted.width),
                          Placed(runs, origin, line.naturalTextWidth()))
                    << text;
                // Counts over four passes, two media by two weights. With just over 2000 texts
                // that makes some 8000, so the limit below ensures that the way without the shaper
                // is really put to the test.
                plain += !NeedsShaper(text, QRawFont::fromFont(font));
            }
        }
    }
    EXPECT_GT(plain, 8000);
}

} // namespace
} // namespace qv::test
