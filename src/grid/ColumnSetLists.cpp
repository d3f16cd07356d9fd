/*
 * Builds the two lists of the column-set editor. Both get their cells from ListSheet, and a click
 * on a row goes through OnRowClick to a callback of the owner. Neither list changes the set
 * itself: a click on a field only reports it, and the tick changes when ShowTicks is called.
 * OrderList asks its owner to move a column and lets the selection follow the answer.
 */
#include "grid/ColumnSetLists.h"

#include "app/Guard.h"
#include "grid/OfferedFields.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/ProgramStyle.h"

#include <QBoxLayout>
#include <QProxyStyle>
#include <QTabBar>

#include <algorithm>

namespace qv {
namespace {

struct Heading {
    QString caption;
    int width;
};

const Heading kTable = {"テーブル名", 1500};
const Heading kField = {"項目名", 2055};
const Heading kTick = {"表示・非表示", 1080};
const Heading kOrder = {"表示順", 1080};

constexpr int kTickCol = 3;

/// With the style's own padding the nine pages would not fit into the editor. It stands right on the drawing style: a
/// desktop's proxy in between would draw the labels with that proxy's own padding, wider than the tabs are measured.
class NarrowTabs : public QProxyStyle {
public:
    // The style is made anew from its name, so the one in use elsewhere is not touched.
    // QWidget::setStyle does not take ownership, hence the tab bar as its parent.
    explicit NarrowTabs(QTabBar& tabs) : QProxyStyle(DrawingStyle(*tabs.style()).name()) { setParent(&tabs); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        constexpr int kPadding = 14;
        return metric == PM_TabBarTabHSpace ? kPadding : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

/// The columns' tables in `tableCol`, and their fields beside them.
Sheet ListSheet(const std::vector<Heading>& headings, const std::vector<SetColumn>& columns, int tableCol)
{
    // Row 0 is the heading and cells count from 1, while the vectors count from 0, hence the - 1
    // below.
    Sheet sheet(int(headings.size()), int(columns.size()));
    for (int col = 1; col <= sheet.MaxCols(); ++col) {
        sheet.SetText(col, 0, headings[col - 1].caption);
        sheet.ColumnAt(col).width = headings[col - 1].width;
    }
    for (int row = 1; row <= sheet.MaxRows(); ++row) {
        sheet.SetText(tableCol, row, columns[row - 1].table);
        sheet.SetText(tableCol + 1, row, columns[row - 1].field);
    }
    return sheet;
}

void OnRowClick(Spread& list, const std::function<void(int row)>& handler)
{
    // The handler is captured by value because the click comes long after this function has
    // returned. Row 0 is the heading, and a click there is ignored.
    QObject::connect(&list, &Spread::Click, &list, [&list, handler](int, int row) {
        if (row > 0)
            Guard(list.objectName() + "_Click", [&] { handler(row); });
    });
}

} // namespace

FieldList::FieldList(const std::function<void()>& pageChanged, const std::function<void(const SetColumn&)>& toggle)
    : tabViewOpt(Make<QTabBar>("tabViewOpt")), sprKomoku1(Make<Spread>("sprKomoku1"))
{
    tabViewOpt->setStyle(new NarrowTabs(*tabViewOpt));
    tabViewOpt->setUsesScrollButtons(false);
    tabViewOpt->setExpanding(false);
    // The tabs stand in the order of FieldPages, so that Page can look a caption up by the tab's
    // index. They are added before the signal is connected, since adding the first one already
    // changes the current tab and would call `pageChanged` from within the constructor.
    for (const QString& page : FieldPages())
        tabViewOpt->addTab(page);
    connect(tabViewOpt, &QTabBar::currentChanged, this, Guarded("tabViewOpt_Click", pageChanged));
    OnRowClick(*sprKomoku1, [this, toggle](int row) { toggle(FieldAt(row)); });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(tabViewOpt);
    layout->addWidget(sprKomoku1);
}

QString FieldList::Page() const
{
    return FieldPages().at(tabViewOpt->currentIndex());
}

void FieldList::Fill(const std::vector<SetColumn>& fields)
{
    sprKomoku1->SetSheet(ListSheet({kTable, kField, kTick}, fields, 1));
    sprKomoku1->ScrollHome();
    // ListSheet has given the tick column only its heading; this puts the check boxes in.
    ShowTicks({});
}

void FieldList::ShowTicks(const std::vector<SetColumn>& chosen)
{
    // One edit spans all rows. FieldAt can read the cells meanwhile, because only the tick column
    // is written and it reads the first two.
    const Spread::Edit sheet(*sprKomoku1);
    for (int row = 1; row <= sheet->MaxRows(); ++row) {
        const bool ticked = std::ranges::count(chosen, FieldAt(row)) > 0;
        sheet->At(kTickCol, row) = {
            .value = ticked ? "1" : "", .type = CellType::CheckBox, .caption = ticked ? "表示" : "非表示"};
    }
}

SetColumn FieldList::FieldAt(int row) const
{
    // The shown text is the only record of which field a row stands for, so columns 1 and 2 must
    // hold the plain table and field names.
    return {sprKomoku1->Cells().GetText(1, row), sprKomoku1->Cells().GetText(2, row)};
}

OrderList::OrderList(std::function<bool(int from, int to)> move)
    : move_(std::move(move)), sprKomoku2(Make<Spread>("sprKomoku2")),
      cmdUp(MakeButton("cmdUp", "上へ", Guarded("cmdUp_Click", [this] { Move(-1); }))),
      cmdDown(MakeButton("cmdDown", "下へ", Guarded("cmdDown_Click", [this] { Move(+1); })))
{
    SSKomoku.Attach(*sprKomoku2);
    OnRowClick(*sprKomoku2, [this](int row) { Select(row); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdUp);
    buttons->addWidget(cmdDown);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sprKomoku2);
    layout->addLayout(buttons);
}

void OrderList::Fill(const std::vector<SetColumn>& columns, const QStringList& places)
{
    Sheet sheet = ListSheet({kOrder, kTable, kField}, columns, 2);
    // A stored place is shown as it is, and the row's number where there is none: places 10 and 20
    // for three columns give 10, 20 and 3, and an empty list gives 1, 2 and 3.
    for (int row = 1; row <= sheet.MaxRows(); ++row)
        sheet.At(1, row) = {.value = places.value(row - 1, QString::number(row)), .align = HAlign::Right};
    sprKomoku2->SetSheet(std::move(sheet));
}

void OrderList::Select(int row)
{
    const int rows = sprKomoku2->Cells().MaxRows();
    cmdUp->setEnabled(row > 1);
    cmdDown->setEnabled(rows > 0 && (row == 1 || row < rows));
    // An empty list has no row to highlight or scroll to.
    if (rows == 0)
        return;
    SSKomoku.HighlightRow(row, true, 0);
    // The sheet's rows count from 1, the model's from 0.
    sprKomoku2->scrollTo(sprKomoku2->model()->index(row - 1, 0));
}

// A step beyond either end is dropped without asking the owner. From row 3 a step of -1 asks for
// row 2; the selection ends on 2 if the owner agrees and on 3 if not. Selecting comes last, so it
// also holds for a list that the owner has filled again during the call.
void OrderList::Move(int step)
{
    const int from = sprKomoku2->Current().row;
    const int to = from + step;
    if (to < 1 || to > sprKomoku2->Cells().MaxRows())
        return;
    Select(move_(from, to) ? to : from);
}

} // namespace qv
