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
#include <QPainter>
#include <QScopedValueRollback>
#include <QTest>

#include <algorithm>

namespace qv::bench {
namespace {

constexpr int kRunners = 18;
constexpr QSize kWindowSize(1580, 640); // room for every cell of the widest tab
constexpr QSize kCellSize(39, 22);      // of the stock table
const QString kWidestTab = "成績";

enum class Years { Default, Ten };

/// Two finished races of one database: one of a full field, and another to change from.
struct Races {
    Races(Years years, TableFamily family, const test::ProgramFolder& folder)
        : database(years == Years::Ten ? TenYearsDatabase() : gQVDB)
    {
        const QScopedValueRollback reading(gQVDB, database);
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

    QString database;
    RaceKey full;
    RaceKey other;
};

struct PaintWatch : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }

    bool painted = false;
};

void Present(QWidget& window, QSize size)
{
    window.resize(size);
    window.show();
    window.activateWindow();
    Require(QTest::qWaitForWindowExposed(&window), "a window on the screen");
}

/// One way of showing a card, changed from the other race to the full field.
class Card {
public:
    explicit Card(Races races) : races_(std::move(races)) {}
    virtual ~Card() = default;
    Q_DISABLE_COPY_MOVE(Card)

    /// Each change comes in a card that has just been made: a grid remembers the texts it has fitted, and the user's
    /// next race is as a rule a new one.
    Timing::Steps Change()
    {
        const auto change = [this] {
            Paint(races_.full);
            const auto end = Timing::Clock::now();
            Require(Runners() == kRunners, "a full field");
            return end;
        };
        const auto prepare = [this] {
            gQVDB = races_.database;
            QWidget& cells = Open();
            cells.installEventFilter(&watch_);
            Place(cells);
            Paint(races_.other);
            Settle();
        };
        return {change, prepare};
    }

    /// Of the widget that paints the cells, in a card on the screen.
    QSize CellsSize()
    {
        QWidget& cells = Open();
        Place(cells);
        return cells.size();
    }

protected:
    /// A new card, not yet shown; gives the widget that paints the cells.
    virtual QWidget& Open() = 0;
    /// Shows the card with its cells.
    virtual void Place(QWidget& cells) { Present(*cells.window(), kWindowSize); }
    virtual void Show(const RaceKey& key) = 0;
    virtual int Runners() const = 0;

    const Races races_;

private:
    void Paint(const RaceKey& key)
    {
        watch_.painted = false;
        Show(key);
        DoEvents();
        Require(watch_.painted, "a painted card");
    }

    /// What the card put off until it was painted, the memo window for one, is done before the change that is timed.
    static void Settle()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                Require(QTest::qWaitForWindowExposed(window), "every window on the screen");
        }
        DoEvents();
    }

    PaintWatch watch_;
};

/// The texts of the card query's result, each as it is stored.
class RawCells {
public:
    void Load(const RaceKey& key)
    {
        const Database database = DBOpn(gQVDB);
        Recordset records = TBOpn(database, CardQuery(database, TableFamily::T, kWidestTab, key));
        fields_ = records.Fields();
        texts_.clear();
        for (; !records.Eof(); records.MoveNext()) {
            for (int field = 0; field < Cols(); ++field)
                texts_ << records[field].Text();
        }
    }

    int Cols() const { return int(fields_.size()); }
    int Rows() const { return fields_.empty() ? 0 : int(texts_.size()) / Cols(); }
    const QString& Text(int row, int col) const { return texts_[row * Cols() + col]; }
    const QString& Header(int col) const { return fields_[col].name; }

private:
    std::vector<Field> fields_;
    QStringList texts_;
};

class RawModel : public QAbstractTableModel {
public:
    void Load(const RaceKey& key)
    {
        beginResetModel();
        cells_.Load(key);
        endResetModel();
    }

    int columnCount(const QModelIndex&) const override { return cells_.Cols(); }
    int rowCount(const QModelIndex&) const override { return cells_.Rows(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? cells_.Text(index.row(), index.column()) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? cells_.Header(section) : QVariant();
    }

private:
    RawCells cells_;
};

/// The query's cells raw in a stock table.
class StockTable : public Card {
public:
    using Card::Card;

protected:
    QWidget& Open() override
    {
        table_.emplace().setModel(&model_);
        table_->verticalHeader()->hide();
        table_->verticalHeader()->setDefaultSectionSize(kCellSize.height());
        table_->horizontalHeader()->setDefaultSectionSize(kCellSize.width());
        return *table_->viewport();
    }

    void Show(const RaceKey& key) override { model_.Load(key); }
    int Runners() const override { return model_.rowCount({}); }

private:
    RawModel model_;
    std::optional<QTableView> table_;
};

/// The headers and then the cells, each text in its cell, in one pass of a plain painter. The cells share the widget
/// out between them, so that every text is drawn.
class TextGrid : public QWidget {
public:
    explicit TextGrid(const RawCells& cells) : cells_(cells) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QSize size(width() / std::max(cells_.Cols(), 1), height() / (cells_.Rows() + 1));
        const auto cell = [size](int row, int col) { return QRect({col * size.width(), row * size.height()}, size); };
        for (int col = 0; col < cells_.Cols(); ++col) {
            painter.drawText(cell(0, col), Qt::AlignCenter, cells_.Header(col));
            for (int row = 0; row < cells_.Rows(); ++row)
                painter.drawText(cell(row + 1, col), Qt::AlignCenter, cells_.Text(row, col));
        }
    }

private:
    const RawCells& cells_;
};

/// The least that any card must do: open the database, run the SELECT, read it whole and draw its texts, on a widget of
/// the size of the card's cells.
class PainterFloor : public Card {
public:
    PainterFloor(Races races, QSize size) : Card(std::move(races)), size_(size) {}

protected:
    QWidget& Open() override { return grid_.emplace(cells_); }
    void Place(QWidget& cells) override { Present(cells, size_); }

    void Show(const RaceKey& key) override
    {
        cells_.Load(key);
        grid_->update();
    }

    int Runners() const override { return cells_.Rows(); }

private:
    const QSize size_;
    RawCells cells_;
    std::optional<TextGrid> grid_;
};

void SelectTab(CardWindow& window, const QString& caption)
{
    window.tabView.Select(int(window.tabView.Captions().indexOf(caption)));
}

void Discard(Form* window)
{
    if (window)
        window->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// The main window on one tab, with the memo window that follows the race.
class MainCard : public Card {
public:
    MainCard(const Races& races, QString tab) : Card(races), tab_(std::move(tab))
    {
        for (const RaceKey& key : {races.full, races.other})
            names_[key] = FindRace(DBOpn(races.database), TableFamily::T, key).value();
    }

    ~MainCard() override { Discard(view_); }
    Q_DISABLE_COPY_MOVE(MainCard)

protected:
    QWidget& Open() override
    {
        // Alone, as the user has it.
        Discard(view_);
        Discard(shown_);
        view_ = shown_ = &frmQVView::Open();
        SelectTab(*view_, tab_);
        return *view_->sprData.viewport();
    }

    void Show(const RaceKey& key) override
    {
        view_->SelectRace(names_[key]);
        view_->ViewData();
    }

    int Runners() const override
    {
        Require(test::ShownWindow("frmQVMemo"), "the memo window open");
        return view_->sprData.Cells().MaxRows();
    }

private:
    static inline QPointer<frmQVView> shown_;
    const QString tab_;
    QHash<RaceKey, RaceName> names_;
    QPointer<frmQVView> view_;
};

class PastCard : public Card {
public:
    using Card::Card;
    ~PastCard() override { Discard(view_); }
    Q_DISABLE_COPY_MOVE(PastCard)

protected:
    QWidget& Open() override
    {
        Discard(view_);
        view_ = new frmQVViewKako;
        view_->ShowRace(races_.other);
        SelectTab(*view_, kWidestTab);
        return *view_->sprData.viewport();
    }

    void Show(const RaceKey& key) override { view_->ShowRace(key); }

    int Runners() const override { return view_->sprData.Cells().MaxRows(); }

private:
    QPointer<frmQVViewKako> view_;
};

void StockFloor(Timing& timing)
{
    const test::ProgramFolder folder(test::Data::Sample);
    StockTable table(Races(Years::Default, TableFamily::T, folder));
    const Timing::Steps change = table.Change();
    timing.MeasureUpTo(change.step, change.prepare);
}

void WidestAgainstFloor(Timing& timing)
{
    const test::ProgramFolder folder(test::Data::Sample);
    const Races races(Years::Default, TableFamily::T, folder);
    MainCard card(races, kWidestTab);
    PainterFloor floor(races, card.CellsSize());
    timing.MeasureInTurns(card.Change(), floor.Change());
    Require(folder.Log().isEmpty(), "an empty log");
}

auto TenYearsAgainstOne(const QString& tab)
{
    return [=](Timing& timing) {
        const test::ProgramFolder folder(test::Data::Sample);
        MainCard tenYears(Races(Years::Ten, TableFamily::T, folder), tab);
        MainCard oneWeek(Races(Years::Default, TableFamily::T, folder), tab);
        timing.MeasureInTurns(tenYears.Change(), oneWeek.Change());
        Require(folder.Log().isEmpty(), "an empty log");
    };
}

void PastTenYears(Timing& timing)
{
    const test::ProgramFolder folder(test::Data::Sample);
    PastCard card(Races(Years::Ten, TableFamily::D, folder));
    const Timing::Steps change = card.Change();
    timing.MeasureUpTo(change.step, change.prepare);
    Require(folder.Log().isEmpty(), "an empty log");
}

const Figures cardFigures([] {
    Figure("card/stock table floor", kYardstick, StockFloor);
    Figure("card/painter floor", kYardstick);
    Figure("card/widest", Times(1.25, "card/painter floor"), WidestAgainstFloor);
    Figure("card/widest, ten years", Times(1.2, "card/widest"), TenYearsAgainstOne(kWidestTab));
    Figure("card/past, ten years", Within(kFrameMs), PastTenYears);
    for (const BuiltInTab& tab : BuiltInTabs()) {
        const QString name = "tab/" + tab.caption;
        Figure(name, Within(kFrameMs));
        Figure(name + ", ten years", Times(1.2, name), TenYearsAgainstOne(tab.caption));
    }
});

} // namespace
} // namespace qv::bench
