/*
 * Lays out the races of a two-day weekend, still without runners. Weekend first builds what the
 * races of one course and day share, then copies that race for each slot of the day and completes
 * the copy. Chance comes from generators seeded with the date and region, or with the race key, so
 * those fields must be set before the generator is made. The fixed cases overwrite drawn values at
 * the end.
 */
#include "Calendar.h"

#include "Random.h"

namespace qv::sample {
namespace {

constexpr int kEast = 1;
constexpr int kWest = 2;
constexpr int kLocal = 3;

// The course of each region in each four weeks of the year.
constexpr int kCourses[3][14] = {
    {6, 5, 6, 6, 5, 5, 3, 4, 4, 6, 5, 5, 6, 6},
    {8, 8, 9, 9, 8, 9, 7, 10, 10, 9, 8, 8, 9, 9},
    {7, 10, 7, 3, 4, 2, 2, 1, 1, 1, 4, 3, 7, 7},
};

struct Slot {
    int minute; ///< After the first start of the day.
    Level level;
    bool dirt;
};

constexpr Slot kDay[] = {
    {0, Maiden, true},     {30, Maiden, true},     {60, Maiden, false}, {90, Maiden, false},
    {140, Debut, false},   {170, OneWin, true},    {200, OneWin, true}, {230, OneWin, false},
    {265, TwoWins, false}, {300, ThreeWins, true}, {335, Open, false},  {375, TwoWins, true},
};

constexpr int kFirstStart[] = {9 * 60 + 50, 10 * 60, 9 * 60 + 40};
// A distance that stands here twice has two chances in the draw.
constexpr int kTurfDistances[] = {1200, 1400, 1600, 1600, 1800, 2000, 2000, 2200, 2400};
constexpr int kDirtDistances[] = {1200, 1200, 1400, 1800, 1800};

// What happens every weekend, so that the rare cases are always at hand.
constexpr struct {
    bool secondDay;
    int region;
    int number;
    // Replaces the drawn size. Fields of 5 to 7 stay below the eight runners from which the place
    // pool pays three horses, and 18 is above the cap in Scheduled.
    int fieldSize;
    int scratchedNumber = 0;
    int newRiderNumber = 0;
    // The finisher at this place shares it with the next one; 0 means none.
    int deadHeatPlace = 0;
} kFixtures[] = {
    {.secondDay = false, .region = kEast, .number = 7, .fieldSize = 14, .deadHeatPlace = 1},
    {.secondDay = false, .region = kEast, .number = 8, .fieldSize = 12, .deadHeatPlace = 3},
    {.secondDay = false, .region = kWest, .number = 6, .fieldSize = 15, .scratchedNumber = 8},
    {.secondDay = false, .region = kWest, .number = 9, .fieldSize = 6},
    {.secondDay = false, .region = kWest, .number = 11, .fieldSize = 18},
    {.secondDay = true, .region = kEast, .number = 1, .fieldSize = 16},
    {.secondDay = true, .region = kEast, .number = 10, .fieldSize = 16, .scratchedNumber = 3, .newRiderNumber = 5},
    {.secondDay = true, .region = kEast, .number = 11, .fieldSize = 18},
    {.secondDay = true, .region = kWest, .number = 9, .fieldSize = 7},
    {.secondDay = true, .region = kLocal, .number = 8, .fieldSize = 5},
};

/// A race with all that the races of one day on one course have in common.
Race RaceDay(QDate secondDay, bool isSecond, int region)
{
    // Both days count from the second, so that a weekend never changes course overnight.
    const int week = (secondDay.dayOfYear() - 1) / 7;
    const int* courses = kCourses[region - 1];
    Race race{.date = secondDay.addDays(isSecond ? 0 : -1), .region = region, .course = courses[week / 4]};
    // Days run from 1 to 8 within a block of four weeks: week 9 is the second of its block and has
    // days 3 and 4.
    race.day = week % 4 * 2 + (isSecond ? 2 : 1);
    race.meeting = 0;
    // Counts the blocks up to this one that use the course, in whichever region. No two regions
    // share a course in the same block, and no count passes 6, so course, meeting and day tell
    // race days apart and 9 stays free for the case below.
    for (const auto& row : kCourses)
        race.meeting += static_cast<int>(std::count(row, row + week / 4 + 1, race.course));
    // New Year's Eve would otherwise repeat the keys of the January before.
    if (race.date.year() != secondDay.year())
        race.meeting = 9;

    Random random(race.date.toString(Qt::ISODate) + QString::number(region));
    race.weather = random.Chance(0.75) ? random.Between(1, 2) : random.Between(3, 4);
    // Weather 1 or 2 gives going 1; weather 3 gives 2 or 3, and weather 4 gives 3 or 4.
    race.going = race.weather <= 2 ? 1 : race.weather - 1 + random.Between(0, 1);
    return race;
}

Race Scheduled(Race race, int number, bool isSecond)
{
    race.number = number;
    // Course 6 in 2024, meeting 2, day 3, race 7 becomes 06242307.
    race.key =
        QString::asprintf("%02d%02d%d%d%02d", race.course, race.date.year() % 100, race.meeting, race.day, number);
    Random random(race.key);
    const Slot& slot = kDay[number - 1];
    race.start = QTime(0, 0).addSecs(60 * (kFirstStart[race.region - 1] + slot.minute));
    race.level = slot.level;
    race.dirt = slot.dirt;
    race.distance = slot.dirt ? random.Pick(kDirtDistances) : random.Pick(kTurfDistances);
    // Draws of 16, 17 and 18 all end as 16.
    race.fieldSize = std::min(16, random.Between(9, 18));
    // On the second day region 1 gets grade 2 and region 2 grade 1.
    if (race.level == Open && race.region != kLocal)
        race.grade = isSecond ? 1 + race.region % 2 : 3;
    if (number >= 9 && number <= 11)
        race.name = RaceName(random) + (race.grade > 0 ? "記念" : number == 9 ? "特別" : "ステークス");

    // Comes after the last draw, so a fixture leaves the race's distance and name as they were.
    for (const auto& fixture : kFixtures) {
        if (fixture.secondDay == isSecond && fixture.region == race.region && fixture.number == number) {
            race.fieldSize = fixture.fieldSize;
            race.scratchedNumber = fixture.scratchedNumber;
            race.newRiderNumber = fixture.newRiderNumber;
            race.deadHeatPlace = fixture.deadHeatPlace;
        }
    }
    return race;
}

} // namespace

std::vector<Race> Weekend(QDate secondDay, bool withLocalCourse)
{
    std::vector<Race> races;
    for (const bool isSecond : {false, true}) {
        for (int region = kEast; region <= (withLocalCourse ? kLocal : kWest); ++region) {
            const Race day = RaceDay(secondDay, isSecond, region);
            for (int number = 1; number <= std::ssize(kDay); ++number)
                races.push_back(Scheduled(day, number, isSecond));
        }
    }
    return races;
}

} // namespace qv::sample
