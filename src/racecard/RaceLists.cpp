/*
 * Fills the date, venue and race lists from the programme table and keeps their selection.
 * SetCombo refills all three and leaves them unselected, so a caller follows it with SelectFirst
 * or Select. Both of these go through SelectQuietly, which does not run the changed handler; a
 * user's choice does run it. Trouble tries the same three queries without touching the lists.
 */
#include "racecard/RaceLists.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Placement.h"
#include "platform/forms/UpDown.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

#include <QBoxLayout>

#include <array>

namespace qv {
namespace {

constexpr int kFillAttempts = 3;

/// Of the dates, the venues and the races.
std::array<Sql, 3> ListQueries()
{
    // The race number is characters 7 and 8 of the race key, after the six that name the racing
    // day. It is read over all dates and venues, so the list holds each number once.
    return {"SELECT 年月日 FROM T番組データ GROUP BY 年月日 ORDER BY 年月日 DESC",
            "SELECT DISTINCT C場.場, T.開催区分 FROM T番組データ AS T "
            "LEFT JOIN C場 ON substr(T.レースキー, 1, 2) = C場.場コード ORDER BY T.開催区分",
            "SELECT substr(レースキー, 7, 2) AS Ｒ FROM T番組データ GROUP BY Ｒ ORDER BY Ｒ"};
}

/// The list with an up-down control beside it.
QWidget* WithUpDown(QComboBox* list)
{
    // A step past either end is dropped, not wrapped: with 12 races, a step of 1 from index 11
    // gives 12, which fails the test.
    QWidget* upDown = MakeUpDown("UpDown1", [list](int step) {
        if (const int index = list->currentIndex() + step; index >= 0 && index < list->count())
            list->setCurrentIndex(index);
    });
    // Clicking an arrow leaves the keyboard focus where it was, so the arrow keys go on working in
    // the list.
    for (QWidget* arrow : upDown->findChildren<QWidget*>())
        arrow->setFocusPolicy(Qt::NoFocus);

    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(list);
    row->addWidget(upDown);
    pair->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return pair;
}

/// False when the query does not open. A row without a value is logged and costs only its own item.
bool Fill(ChoiceList& list, const Database& database, const Sql& query, QString (*itemText)(const QString&))
{
    // Without the blocker, clear and the first addItem would change the current index and run the
    // changed handler on a half-filled list.
    const QSignalBlocker quiet(list);
    list.clear();
    Recordset rows = TBOpn(database, query);
    if (!rows)
        return false;
    for (; !rows.Eof(); rows.MoveNext()) {
        Guard("SetCombo", [&] {
            // The LEFT JOIN yields a null venue for a code that C場 lacks. The throw stays inside
            // this row's Guard, so the loop goes on.
            if (rows[0].IsNull())
                throw Error(err::kInvalidNull, "番組データの「" + rows.Fields()[0].name + "」がわかりません");
            list.addItem(itemText(rows[0].Text()));
        });
    }
    // A combo box selects its first item by itself when it is filled; this takes that selection
    // back.
    list.SelectQuietly(-1);
    return true;
}

} // namespace

ChoiceList::ChoiceList(const QString& name, int twips, const Handler& changed)
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToContents);
    setMinimumWidth(Twips(twips));
    setMaxVisibleItems(12);
    connect(this, &QComboBox::currentIndexChanged, this, [this, name, changed](int index) {
        // If index 3 was accepted and a key moves the disabled window's list to 4, this puts 3
        // back. The enabled state is looked up at each change, since the list gets its final
        // window only after construction.
        if (!IsEnabled(*window()))
            return SelectQuietly(accepted_);
        // Recorded before the handler runs, so the new choice stands even when the handler fails.
        accepted_ = index;
        Guard(name + "_Click", changed);
    });
}

// Updates accepted_ as well, so that a later refused change returns to this selection and not to
// an older one.
void ChoiceList::SelectQuietly(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
    accepted_ = index;
}

RaceLists::RaceLists(SelectionBand& band, const Handler& changed)
    : cmbDate(new ChoiceList("cmbDate", 1455, changed)), cmbJomei(new ChoiceList("cmbJomei", 855, changed)),
      cmbRace(new ChoiceList("cmbRace", 675, changed))
{
    band.SetControls(cmbDate, cmbJomei, WithUpDown(cmbRace));
}

bool RaceLists::SetCombo()
{
    const auto [dates, venues, races] = ListQueries();
    read_ = Guard("SetCombo", [&, &dates = dates, &venues = venues, &races = races] {
        // Each attempt opens the database anew and starts again with the dates. The return leaves
        // only the lambda and counts as success; after the third failure the throw makes Guard log
        // and report false.
        for (int attempt = 0; attempt < kFillAttempts; ++attempt) {
            const Database database = DBOpn(gQVDB);
            if (Fill(*cmbDate, database, dates, ShownDate) &&
                Fill(*cmbJomei, database, venues, [](const QString& venue) { return venue; }) &&
                Fill(*cmbRace, database, races, [](const QString& race) { return QString::number(ToInteger(race)); }))
                return;
        }
        throw Error(err::kNotSet, "番組データを読み込めません");
    });
    return read_;
}

std::optional<Error> RaceLists::Trouble(LockWait wait)
{
    // Past the access layer, which would log every look at a busy file.
    try {
        const Database database = SharedWorkspace().OpenDatabase(gQVDB, wait);
        // Opening each query is the whole test; no row is read here.
        for (const Sql& query : ListQueries())
            database.OpenRecordset(query, RecordsetKind::Snapshot, wait);
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    }
}

void RaceLists::SelectFirst()
{
    for (ChoiceList* list : {cmbDate, cmbJomei, cmbRace})
        list->SelectQuietly(0);
}

// The texts must match the items as shown: race 05 is listed as 5, so "05" is not found. All three
// lookups come before the first change, so a miss leaves the old selection whole.
bool RaceLists::Select(const RaceName& name)
{
    const int date = cmbDate->findText(name.date);
    const int venue = cmbJomei->findText(name.venue);
    const int race = cmbRace->findText(name.race);
    if (date < 0 || venue < 0 || race < 0)
        return false;
    cmbDate->SelectQuietly(date);
    cmbJomei->SelectQuietly(venue);
    cmbRace->SelectQuietly(race);
    return true;
}

} // namespace qv
