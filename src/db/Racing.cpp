#include "db/Racing.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/engine/Failure.h"
#include "platform/spread/Sheet.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <algorithm>
#include <span>

namespace qv {
namespace {

struct Word {
    QStringView code;
    QStringView text;
};

constexpr Word kVenues[] = {{u"01", u"札幌"}, {u"02", u"函館"}, {u"03", u"福島"}, {u"04", u"新潟"}, {u"05", u"東京"},
                            {u"06", u"中山"}, {u"07", u"中京"}, {u"08", u"京都"}, {u"09", u"阪神"}, {u"10", u"小倉"}};
constexpr Word kMarks[] = {{u"1", u"◎"}, {u"2", u"○"}, {u"3", u"▲"}, {u"4", u"注"},
                           {u"5", u"△"}, {u"6", u"△"}, {u"7", u"☆"}, {u"9", u"☆"}};
constexpr Word kRegions[] = {{u"1", u"E"}, {u"2", u"W"}, {u"3", u"L"}};

constexpr TableFamily kThisWeekFirst[] = {TableFamily::T, TableFamily::D};

QString WordFor(std::span<const Word> words, QStringView code)
{
    const auto word = std::ranges::find(words, code, &Word::code);
    return word == words.end() ? QString() : word->text.toString();
}

bool NamesARunner(const RaceKey& key, const QString& horseNumber)
{
    return Trim(key).size() == 8 && Trim(horseNumber).size() == 2 && horseNumber >= u"01" && horseNumber <= u"18";
}

} // namespace

QString FamilyTable(TableFamily family, const QString& subject)
{
    return (family == TableFamily::T ? u'T' : u'D') + subject;
}

RaceKey GetRaceKey(const Database& database, QDate date, const QString& venue, int race)
{
    RaceKey key;
    Guard("GetRaceKey", [&] {
        FieldRecord course;
        TBTak(course, TBOpn(database, {"SELECT * FROM C場 WHERE 場 = ?", {venue}}));
        const QString pattern = course.Item("場コード") + date.toString(u"yy") + u'%' + FormatNumber(race, u"00");
        for (const TableFamily family : kThisWeekFirst) {
            const QString select = "SELECT レースキー FROM " + FamilyTable(family, "番組データ") +
                                   " WHERE レースキー LIKE ? AND 年月日 = ?";
            if (const Recordset races = TBOpn(database, {select, {pattern, DateKey(date)}}); !races.Eof()) {
                key = races[0].Text();
                return;
            }
        }
    });
    return key;
}

QString GetJyoName(const RaceKey& key)
{
    return WordFor(kVenues, key.left(2));
}

int RaceNumber(const RaceKey& key)
{
    return key.mid(6, 2).toInt();
}

QString GetEWL(const RaceKey& key)
{
    QString region;
    Guard("GetEWL", [&] {
        const Recordset races = TBOpn(DBOpn(gQVDB), {"SELECT 開催区分 FROM T番組データ WHERE レースキー = ?", {key}});
        if (!races.Eof())
            region = WordFor(kRegions, races[0].Text());
    });
    return region;
}

QString GetMarkText(const QString& code)
{
    return WordFor(kMarks, code);
}

bool EditUserMark(const QString& mark, const RaceKey& key, const QString& horseNumber, QString* cause)
{
    if (!NamesARunner(key, horseNumber)) {
        gLog.WriteLog(Error(0, "引数に誤りがあります"), "EditUserMark");
        return false;
    }
    bool stored = false;
    const std::optional<Error> failure = GuardFailure("EditUserMark", [&] {
        const Database database = DBOpn(gQVDB);
        stored = std::ranges::any_of(kThisWeekFirst, [&](TableFamily family) {
            const QString update =
                "UPDATE " + FamilyTable(family, "競走馬データ") + " SET ユーザ印 = ? WHERE レースキー = ? AND 馬番 = ?";
            return database.Execute({update, {NullIfEmpty(Trim(mark)), key, horseNumber}}) > 0;
        });
    });
    if (failure && cause)
        *cause = Cause(*failure);
    return stored;
}

QString GetColumnLetters(int column)
{
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

int GetColByCaption(const Sheet& grid, const QString& caption)
{
    for (int col = 1, last = grid.MaxCols(); col <= last; ++col) {
        if (grid.GetText(col, 0) == caption)
            return col;
    }
    return 0;
}

int GetFixedCol(const Sheet& card, const QString& field)
{
    for (int col = 1, last = card.MaxCols(); col <= last; ++col) {
        if (card.GetText(col, 0).section(u'.', -1) == field)
            return col;
    }
    return 0;
}

QString GetHorseNumber(const Sheet& card, int row)
{
    return FormatNumber(card.GetText(GetFixedCol(card, "馬番"), row), u"00");
}

} // namespace qv
