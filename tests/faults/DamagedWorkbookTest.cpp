/*
 * Checks that writing a sheet into a damaged workbook either fails and leaves the file untouched,
 * or succeeds and keeps the other sheets. openpyxl, asked through Witness, makes sound.xlsx and
 * reads the results, so the writer is judged by a foreign reader. Both tests spoil the sound
 * archive, save it as day.xlsx and let WriteWorksheet change that in place. The first spoils it at
 * random, the second puts one stray node into a chosen list of formats.
 */
#include "faults/Dice.h"
#include "faults/Witness.h"
#include "platform/workbook/Archive.h"
#include "platform/workbook/Workbook.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Functions for the witness, called by the texts given to Ask(). make() must come first, as it
// writes sound.xlsx; it returns the names of the parts inside. The others load day.xlsx anew at
// each call and so see the latest write.
constexpr char kReaders[] = R"py(
import openpyxl, zipfile

def make():
    book = openpyxl.Workbook()
    book.active.title = 'Sheet1'
    notes, race = book.create_sheet('収支'), book.create_sheet('1R')
    notes.append(['単勝', 300, "='1R'!A1"])
    notes['B1'].number_format = '#,##0.0'
    notes.print_area = 'A1:C1'
    for row in range(4): race.append([row, 'ウマ', '=1+1', 2.5])
    race.merge_cells('C3:D4')
    race.column_dimensions.group('B', 'D')
    book.save('sound.xlsx')
    return ' '.join(zipfile.ZipFile('sound.xlsx').namelist())

def notes():
    return list(openpyxl.load_workbook('day.xlsx')['収支'].values)

def corner(sheet):
    return openpyxl.load_workbook('day.xlsx')[sheet]['A1'].value

def looks(sheet):
    cells = openpyxl.load_workbook('day.xlsx')[sheet]['A1:B1'][0]
    return [(cell.value, cell.font.name, cell.fill.fgColor.rgb, cell.border.left.style, cell.number_format)
            for cell in cells]
)py";

const QByteArrayList kWords = {"<",    "/>",     "\"",    "../",      "&#0;",          "x:",           "<row/>",
                               "<c/>", "<col/>", "<xf/>", "<sheet/>", "<![CDATA[x]]>", " r=\"XFD9\" ", "PK\3\4"};

TEST(DamagedWorkbook, IsLeftAloneOrTakesTheSheetAndKeepsTheOthers)
{
    const TempFolder folder;
    Dice dice;
    Witness witness(kReaders);
    const QStringList parts = witness.Ask("make()").split(u' ');
    const std::vector<BlockCell> row = {{"馬番", {.fontName = "Gothic"}}, {1.5, {.numberFormat = "0.0"}}};
    const CellBlock block{{{"A", 4}, {"B", 0}}, {3, row}};

    const int rounds = Rounds(120);
    int written = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // Most damage to the archive stops at a checksum, so the parts inside it get their share.
        workbook::Archive archive(folder.Path("sound.xlsx"));
        // An empty name stands for the archive as a whole, which is then damaged after packing.
        const QString part = dice.OneIn(5) ? QString() : dice.Pick(parts);
        if (!part.isEmpty())
            archive.Write(part, dice.Damaged(archive.Read(part), kWords));
        const QByteArray before = part.isEmpty() ? dice.Damaged(archive.Pack(), kWords) : archive.Pack();
        folder.Write("day.xlsx", before);
        SCOPED_TRACE(part.isEmpty() ? "the archive" : (part + ": " + archive.Read(part)).toStdString());

        // The sound workbook has a 1R, which gets replaced, but no 2R, which is added.
        const QString sheet = dice.OneIn(2) ? "1R" : "2R";
        const auto write = [&] { WriteWorksheet(folder.Path("day.xlsx"), sheet, block, {"Sheet1"}); };
        const QString notes = witness.Ask("notes()");
        // openpyxl may refuse a workbook that the program accepts, and then there is nothing to
        // compare with. The 0 is what make() put into A1 of 1R.
        const bool othersReadIt = !notes.startsWith("failed") && witness.Ask("corner('1R')") == "0";
        if (ErrorOf(write) != 0) {
            EXPECT_TRUE(folder.Read("day.xlsx") == before);
            continue;
        }
        ++written;
        if (othersReadIt) {
            EXPECT_EQ(witness.Ask("notes()"), notes);
            EXPECT_EQ(witness.Ask("corner('" + sheet + "')"), "馬番");
        }
        // The sheet is there by now, so this write has to parse the program's own output and
        // replace it, even where openpyxl could not read the workbook.
        EXPECT_EQ(ErrorOf(write), 0) << "it cannot read what it wrote";
    }
    // Without this, a writer that refused every workbook would pass.
    EXPECT_GT(written, 0);
    std::cout << written << " of " << rounds << " workbooks took the sheet\n";
}

TEST(DamagedWorkbook, AStrayNodeAmongTheFormatsTakesNoNumber)
{
    const TempFolder folder;
    Witness witness(kReaders);
    witness.Ask("make()");
    const workbook::Archive sound(folder.Path("sound.xlsx"));
    const QByteArray styles = sound.Read("xl/styles.xml");
    const std::vector<BlockCell> row = {{"馬番", {.fontName = "Gothic", .fill = kRed, .left = Border::Medium}},
                                        {1.5, {.fontName = "Mincho", .fill = kBlue, .numberFormat = "0.0"}}};
    const CellBlock block{{{"A", 4}, {"B", 4}}, {row}};
    // openpyxl puts the opaque alpha FF before a colour, so red reads FFFF0000. The first cell
    // names no number format and the second no border: General and thin are the defaults they must
    // get.
    const QString looks =
        "[('馬番', 'Gothic', 'FFFF0000', 'medium', 'General'), (1.5, 'Mincho', 'FF0000FF', 'thin', '0.0')]";

    // A text is no entry of any list; openpyxl takes an element for an entry, except among the cell formats.
    for (const auto& [list, stray] :
         {std::pair{"<cellXfs", "<sheet/>"}, {"<cellXfs", "x"}, {"<fonts", "x"}, {"<fills", "x"}, {"<borders", "x"}}) {
        SCOPED_TRACE(std::string(list) + " " + stray);
        workbook::Archive archive = sound;
        QByteArray damaged = styles;
        // Goes from the list's name to the > that ends its opening tag, so the stray becomes the
        // first child. An index that counted nodes would then be one too high: the first font is
        // entry 0 but node 1.
        damaged.insert(damaged.indexOf('>', damaged.indexOf(list)) + 1, stray);
        archive.Write("xl/styles.xml", damaged);
        folder.Write("day.xlsx", archive.Pack());
        const QString notes = witness.Ask("notes()");
        ASSERT_EQ(notes, "[('単勝', 300, \"='1R'!A1\")]");

        // The second time finds the formats of the first among those the workbook has.
        for (const char* sheet : {"1R", "2R", "2R"}) {
            ASSERT_EQ(ErrorOf([&] { WriteWorksheet(folder.Path("day.xlsx"), sheet, block); }), 0);
            EXPECT_EQ(witness.Ask("notes()"), notes);
            // A cell refers to its format by an index into the cell formats, so this fails if the
            // new entries shift the old ones.
            EXPECT_EQ(witness.Ask("openpyxl.load_workbook('day.xlsx')['収支']['B1'].number_format"), "#,##0.0");
            EXPECT_EQ(witness.Ask(QString("looks('%1')").arg(sheet)), looks);
        }
    }
}

} // namespace
} // namespace qv::test
