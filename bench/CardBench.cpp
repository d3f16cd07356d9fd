// Changing to an 18-runner race, up to the painted card.
#include "Harness.h"

#include "app/mdlQVCommon.h"
#include "card/BuiltInTabs.h"
#include "card/CardQuery.h"
#include "db/mdlKTAccess.h"
#include "pastrace/frmQVViewKako.h"
#include "platform/forms/Application.h"
#include "racecard/frmQVView.h"
#include "support/Widgets.h"

#include <QHeaderView>
#include <QTest>

namespace qv::bench {
namespace {

constexpr int kRunners = 18;
constexpr QSize kWindowSize(1580, 640); // room for every cell of the widest tab
const QString kWidestTab = "成績";

enum class Years { Default, Ten };

/// The sample with two finished races: one of a full field, and another to change from.
struct Scene {
    Scene(Years years, TableFamily family)
    {
        if (years == Years::Ten)
            UseTenYears(folder);
        const QString query = "SELECT レースキー FROM %1 JOIN %2 USING (レースキー) WHERE 頭数 %3 ? LIMIT 1";
        const auto find = [&](const char* relation) {
            const QStringList keys = folder.Rows(
                {query.arg(FamilyTable(family, "番組データ"), FamilyTable(family, "払戻情報データ"), relation),
                 {kRunners}});
            Require(!keys.isEmpty(), "a finished race");
            return keys.front();
        };
        full = find("=");
        other = find("<");
    }

    test::ProgramFolder folder{test::Data::Sample};
    RaceKey full;
    RaceKey other;
};

void Present(QWidget& window)
{
    window.resize(kWindowSize);
    window.show();
    window.activateWindow();
    Require(QTest::qWaitForWindowExposed(&window), "a window on the screen");
}

void Discard(Form* window)
{
    if (window)
        window->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SelectTab(CardWindow& window, const QString& caption)
{
    window.tabView.Select(int(window.tabView.Captions().indexOf(caption)));
}

struct PaintWatch : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }

    bool painted = false;
};

/// Times `show` for the full field, each time coming from the other race and in a grid that `open` has just made:
/// a grid remembers the texts it has fitted, and the user's next race is as a rule a new one.
void MeasureChange(Timing& timing, const Scene& scene, const std::function<QTableView&()>& open,
                   const std::function<void(const RaceKey&)>& show)
{
    PaintWatch cells;
    const auto paint = [&](const RaceKey& key) {
        cells.painted = false;
        show(key);
        DoEvents();
        Require(cells.painted, "a painted card");
    };
    timing.Measure([&] { paint(scene.full); },
                   [&] {
                       QTableView& table = open();
                       table.viewport()->installEventFilter(&cells);
                       Present(*table.window());
                       paint(scene.other);
                   });
    Require(scene.folder.Log().isEmpty(), "an empty log");
}

class RawModel : public QAbstractTableModel {
public:
    void Load(Recordset records)
    {
        beginResetModel();
        fields_ = records.Fields();
        texts_.clear();
        for (; !records.Eof(); records.MoveNext()) {
            for (int field = 0; field < columnCount({}); ++field)
                texts_ << records[field].Text();
        }
        endResetModel();
    }

    int columnCount(const QModelIndex&) const override { return int(fields_.size()); }
    int rowCount(const QModelIndex&) const override { return fields_.empty() ? 0 : texts_.size() / columnCount({}); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? texts_[index.row() * columnCount({}) + index.column()] : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? fields_[section].name : QVariant();
    }

private:
    std::vector<Field> fields_;
    QStringList texts_;
};

/// The least that any card must do: open the database, run the SELECT and paint its cells raw in a stock table.
void Floor(Timing& timing)
{
    const Scene scene(Years::Default, TableFamily::T);
    RawModel model;
    std::optional<QTableView> table;
    const auto open = [&]() -> QTableView& {
        table.emplace().setModel(&model);
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(22);
        table->horizontalHeader()->setDefaultSectionSize(39);
        return *table;
    };
    MeasureChange(timing, scene, open, [&](const RaceKey& key) {
        const Database database = DBOpn(gQVDB);
        model.Load(TBOpn(database, CardQuery(database, TableFamily::T, kWidestTab, key)));
    });
    Require(model.rowCount({}) == kRunners, "a full field");
}

auto MainCard(Years years, const QString& tab)
{
    return [=](Timing& timing) {
        const Scene scene(years, TableFamily::T);
        QHash<RaceKey, RaceName> names;
        for (const RaceKey& key : {scene.full, scene.other})
            names[key] = FindRace(DBOpn(gQVDB), TableFamily::T, key).value();

        frmQVView* view = nullptr;
        const auto open = [&]() -> QTableView& {
            Discard(view);
            view = &frmQVView::Open();
            SelectTab(*view, tab);
            return view->sprData;
        };
        MeasureChange(timing, scene, open, [&](const RaceKey& key) {
            view->SelectRace(names[key]);
            view->ViewData();
        });
        Require(view->sprData.Cells().MaxRows() == kRunners, "a full field");
        Require(test::ShownWindow("frmQVMemo"), "the memo window open");
    };
}

void PastCard(Timing& timing)
{
    const Scene scene(Years::Ten, TableFamily::D);
    frmQVViewKako* view = nullptr;
    const auto open = [&]() -> QTableView& {
        Discard(view);
        view = new frmQVViewKako;
        view->ShowRace(scene.other);
        SelectTab(*view, kWidestTab);
        return view->sprData;
    };
    MeasureChange(timing, scene, open, [&](const RaceKey& key) { view->ShowRace(key); });
    Require(view->sprData.Cells().MaxRows() == kRunners, "a full field");
}

const Figures cardFigures([] {
    Figure("card/floor", kYardstick, Floor);
    Figure("card/widest", Times(1.5, "card/floor"), MainCard(Years::Default, kWidestTab));
    Figure("card/widest, ten years", Times(1.2, "card/widest"), MainCard(Years::Ten, kWidestTab));
    Figure("card/past, ten years", Within(kFrameMs), PastCard);
    for (const BuiltInTab& tab : BuiltInTabs()) {
        const QString name = "tab/" + tab.caption;
        Figure(name, Within(kFrameMs), MainCard(Years::Default, tab.caption));
        Figure(name + ", ten years", Times(1.2, name), MainCard(Years::Ten, tab.caption));
    }
});

} // namespace
} // namespace qv::bench
