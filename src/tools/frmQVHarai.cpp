/*
 * Shows the payouts of one race as a board of bet types, two labels for each entry. The table
 * kPools drives both halves: PayoutTexts walks it to read the row, and MakeBoard walks it to
 * create the labels. Text number i therefore belongs to label number i in entries_, and Open only
 * has to copy one list to the other. One window, held in theForm, is reused from race to race.
 */
#include "tools/frmQVHarai.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <QGridLayout>

namespace qv {
namespace {

constexpr Colour kLightBlue = 16761024;
constexpr Colour kLightRed = 8421631;
constexpr Colour kLightGreen = 8454016;
constexpr Colour kLightOrange = 12640511;

// The values are used as numbers: they index nextRow and, times three, give the block's first grid
// column.
enum Block { kLeft, kRight };

/// One bet type's entries, top to bottom within its block.
struct Pool {
    Block block;
    int header; ///< Its index in Label1.
    QString caption;
    Colour colour;
    // Counts the numbered field pairs to read as well as the grid rows to fill.
    int entries;
    QString labels;
    QString combinationField; ///< Like payoutField, followed by the entry's number.
    QString payoutField;
    QString format; ///< An "@" for each digit of a paid combination.
};

// The order within a block is the order on screen, and `header` is independent of it: 馬単 has index
// 6 but stands fifth on the left. The left block has 12 entries and the right one 9, so there are
// 21 entries and 42 labels. A changed count must match the numbered fields of the table.
const Pool kPools[] = {
    {kLeft, 0, "単勝\nW", kLightBlue, 2, "lblTan", "単勝馬番", "単勝払戻", "@@"},
    {kLeft, 1, "複勝\nP", kLightRed, 4, "lblFuku", "複勝馬番", "複勝払戻", "@@"},
    {kLeft, 2, "枠連\nB.Quinella", kLightGreen, 2, "lblWaku", "枠連組合せ", "枠連払戻", "@-@"},
    {kLeft, 3, "馬連\nQuinella", kLightOrange, 2, "lblUma", "馬連組合せ", "馬連払戻", "@@-@@"},
    {kLeft, 6, "馬単\nExacta", kLightOrange, 2, "lblUmatan", "馬単組合せ", "馬単払戻", "@@-@@"},
    {kRight, 4, "ワイド\nQ.Place", kLightOrange, 5, "lblWide", "ワイド組合せ", "ワイド払戻", "@@-@@"},
    {kRight, 5, "３連複\nTrio", kLightOrange, 2, "lblTrio", "３連複組合せ", "３連複払戻", "@@-@@-@@"},
    {kRight, 7, "３連単Trifecta", kLightOrange, 2, "lblTrifecta", "３連単組合せ", "３連単払戻", "@@-@@-@@"},
};

QPointer<frmQVHarai> theForm;

/// Combination and payout as they are shown. Zeros stand for an entry that was not paid.
QStringList EntryTexts(const QString& combination, const QString& payout, const QString& format)
{
    const QString digits = Trim(combination);
    // Text whose length does not fit the format is shown as stored. That covers the empty text of
    // a missing row too, which leaves both cells blank.
    if (digits.size() != format.count(u'@'))
        return {combination, payout};
    if (digits.count(u'0') == digits.size())
        return {QString(), QString()};
    // With the format @@-@@ the four digits 0105 become 01-05.
    return {FormatText(digits, format), FormatNumber(payout, uR"(\\#,##0)")};
}

QStringList PayoutTexts(const Recordset& row)
{
    QStringList texts;
    for (const Pool& pool : kPools) {
        for (int entry = 0; entry < pool.entries; ++entry) {
            // The field names end in a full-width digit counted from one: entry 0 of 単勝 reads
            // 単勝馬番１ and 単勝払戻１.
            const QChar number(u'１' + entry);
            const auto stored = [&](const QString& field) {
                // A race without a payout row still yields a text for every label, so that the
                // figures of the race shown before are cleared.
                return row.Eof() ? QString() : row[field + number].Text();
            };
            texts += EntryTexts(stored(pool.combinationField), stored(pool.payoutField), pool.format);
        }
    }
    return texts;
}

QLabel* MakeCell(const QString& name, int width)
{
    QLabel* label = MakeBoxedLabel(name);
    label->setMinimumSize(Twips(width, 255));
    label->setBackgroundRole(QPalette::Base);
    label->setAutoFillBackground(true);
    return label;
}

QLabel* MakeHeader(const Pool& pool)
{
    QLabel* header = MakeBoxedLabel(ArrayName("Label1", pool.header), pool.caption);
    SetBackColor(*header, pool.colour);
    SetForeColor(*header, kBlack);
    header->setMargin(2);
    return header;
}

} // namespace

void frmQVHarai::Open(TableFamily family, const RaceKey& key, const QString& race)
{
    const Sql query{"SELECT * FROM " + FamilyTable(family, "払戻情報データ") + " WHERE レースキー = ?", {key}};
    // All reading is finished before the window is created or touched. An error thrown here leaves
    // the old race on the board, with its caption.
    const QStringList texts = PayoutTexts(DBOpn(gQVDB).OpenRecordset(query));

    if (!Loaded(theForm))
        theForm = new frmQVHarai;
    // Relies on texts and entries_ having the same length, which holds as long as both are filled
    // from kPools in the same order.
    for (qsizetype i = 0; i < texts.size(); ++i)
        theForm->entries_[i]->setText(texts[i]);
    theForm->setWindowTitle(race + " 払戻情報");
    theForm->Show();
}

void frmQVHarai::Close()
{
    if (theForm)
        theForm->Unload();
}

frmQVHarai::frmQVHarai() : BoardForm("frmQVHarai", Qt::Window)
{
    setCentralWidget(MakeBoard());
    Form_Load();
}

void frmQVHarai::Form_Load()
{
    FixSize(*this, Twips(6975, 4260));
    RestorePlacement(*this, Keep::Position);
}

QWidget* frmQVHarai::MakeBoard()
{
    auto* board = new QWidget;
    board->setFont(Font(kProportionalFont, 9.75));
    auto* grid = new QGridLayout(board);
    grid->setSpacing(1);

    // Each block counts its own rows, so the right one starts at the top again although the left
    // one was filled first.
    int nextRow[] = {0, 0};
    for (const Pool& pool : kPools) {
        int& row = nextRow[pool.block];
        const int left = 3 * pool.block;
        // The header spans all rows of its bet type. It is placed before the loop below moves
        // `row` on, because `row` refers to the block's counter.
        grid->addWidget(MakeHeader(pool), row, left, pool.entries, 1);
        grid->setColumnMinimumWidth(left, Twips(1095));
        for (int entry = 0; entry < pool.entries; ++entry, ++row) {
            // Even indices are combinations and odd ones payouts: entry 1 of lblTan gets indices 2
            // and 3.
            QLabel* combination = MakeCell(ArrayName(pool.labels, 2 * entry), 975);
            QLabel* payout = MakeCell(ArrayName(pool.labels, 2 * entry + 1), 1215);
            payout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(combination, row, left + 1);
            grid->addWidget(payout, row, left + 2);
            entries_.insert(entries_.end(), {combination, payout});
        }
    }
    return board;
}

bool frmQVHarai::Form_Unload()
{
    // Only the position is kept, since the size of this window is fixed.
    Guard("Form_Unload", [this] { SavePlacement(*this, Keep::Position); });
    return true;
}

} // namespace qv
