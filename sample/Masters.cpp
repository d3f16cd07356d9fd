/*
 * Fills the horse, jockey and trainer master tables from the invented world, adding details that
 * its structures do not hold, such as a horse's coat, dam and breeder. These come from Random,
 * seeded by the horse's id for a horse and by one fixed word for all people, so the same world
 * gives the same rows again. A horse's row therefore stands alone, whereas a person's birthday
 * depends on how many people were written earlier.
 */
#include "Fields.h"
#include "Random.h"
#include "Tables.h"

namespace qv::sample {
namespace {

constexpr const char* kBirthplaces[] = {"新冠町", "浦河町", "日高町", "安平町", "千歳市", "様似町", "青森県"};

} // namespace

void WriteHorses(Tables& tables, const std::deque<Horse>& horses)
{
    for (const Horse& horse : horses) {
        // The braces below are evaluated from left to right, so a draw added among them changes
        // the values drawn after it, though for this horse alone.
        Random random(horse.id);
        const int year = horse.born.year();
        const bool imported = random.Chance(0.04);
        // The stallions' ages count at the foal's birth: a foal of 2021 by a sire aged 7 gives
        // 父馬生年 2014.
        tables.Insert("T馬基本データ", {
                                           {"血統登録番号", horse.id},
                                           {"馬名", horse.name},
                                           {"馬名キー", horse.name},
                                           {"性別コード", Code(horse.sex)},
                                           {"毛色コード", random.Code(random.Chance(0.75) ? 3 : 7, 2)},
                                           {"馬記号コード", imported              ? "01"
                                                            : random.Chance(0.03) ? "02"
                                                                                  : "00"},
                                           {"生年月日", DateKey(horse.born)},
                                           {"父馬名", horse.sire->name},
                                           {"父馬生年", Code(year - horse.sire->age)},
                                           {"父系統コード", Code(horse.sire->line, 2)},
                                           {"母馬名", MareName(random)},
                                           {"母馬生年", Code(year - random.Between(5, 15))},
                                           {"母父馬名", horse.damSire->name},
                                           {"母父馬生年", Code(year - horse.damSire->age)},
                                           {"母父系統コード", Code(horse.damSire->line, 2)},
                                           {"生産者名", BreederName(random)},
                                           {"産地名", imported ? "米国" : random.Pick(kBirthplaces)},
                                           {"抹消", "0"},
                                           {"データ年月日", DateKey(QDate(year + 2, 5, 1))},
                                       });
    }
}

void WritePeople(Tables& tables, QDate today)
{
    Random random("people");
    // Takes one draw for each call. The age runs from `youngest` to 9000 days more, about 24.6
    // years, or 900 days more for an apprentice, who is thus 19 to about 21 and a half.
    const auto common = [&](const Person& person, int youngest) {
        return Row{
            {"所属コード", Code(person.region)},
            {"所属地域名", If(person.region == 3, "地方")},
            {"生年月日",
             DateKey(today.addYears(-youngest).addDays(-random.Between(0, person.apprentice ? 900 : 9000)))},
            {"抹消", "0"},
            {"データ年月日", DateKey(today)},
        };
    };
    for (const Person& one : Jockeys())
        tables.Insert("T騎手マスタ",
                      Row{{"騎手コード", one.code}, {"騎手名", one.name}, {"騎手カナ", one.kana}} + common(one, 19));
    for (const Person& one : Trainers())
        tables.Insert("T調教師マスタ",
                      Row{{"調教師コード", one.code}, {"調教師名", one.name}, {"調教師カナ", one.kana}} +
                          common(one, 40));
}

} // namespace qv::sample
