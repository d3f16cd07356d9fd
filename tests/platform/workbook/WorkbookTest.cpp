/*
 * Writes blocks of cells into day.xlsx and lets Python scripts, mostly through openpyxl, build,
 * damage and read back that workbook. A test usually writes or builds a file, writes into it again
 * and compares the lines that a script prints. The scripts name the file without a folder, so they
 * depend on the test's temporary folder being the current one.
 */
#include "platform/workbook/Workbook.h"

#include "platform/Error.h"
#include "support/Python.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

CellBlock Block(const std::vector<std::vector<CellValue>>& rows)
{
    CellBlock block;
    // The first row decides the number of columns, so there must be at least one row.
    for (size_t at = 0; at < rows.front().size(); ++at)
        block.columns.push_back({QChar(int('A' + at)), 5});
    for (const auto& values : rows) {
        auto& cells = block.rows.emplace_back();
        for (const CellValue& value : values)
            cells.push_back({value, {.fontName = "Serif"}});
    }
    return block;
}

/// What the scripts below share.
const QString kTools = R"py(
def load(): return openpyxl.load_workbook('day.xlsx')
def parts(name='day.xlsx'):
    with zipfile.ZipFile(name) as z: return {n: z.read(n) for n in z.namelist()}
def pack(content):
    with zipfile.ZipFile('day.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:
        for name in content: z.writestr(name, content[name])
def add(name, data):
    warnings.simplefilter('ignore')
    with zipfile.ZipFile('day.xlsx', 'a', zipfile.ZIP_DEFLATED, compresslevel=1) as z: z.writestr(name, data)
def edit(name, old, new):
    content = parts()
    assert old.encode() in content[name], content[name]
    content[name] = content[name].replace(old.encode(), new.encode())
    pack(content)
def show(sheet):
    for row in sheet.values: print(*row)
SHEET = 'xl/worksheets/sheet1.xml'
)py";

// Gives each test a folder of its own and the two ways to reach the workbook in it: Write for the
// code under test, Run for the scripts, which get the shared tools put in front.
class WorkbookTest : public testing::Test {
protected:
    void Write(const QString& sheet, const CellBlock& block) const
    {
        // The names listed last are those of spare sheets, which are removed if they are empty and
        // nothing refers to them.
        WriteWorksheet(folder_.Path("day.xlsx"), sheet, block, {"Sheet1", "Sheet2", "Sheet3"});
    }

    static QStringList Run(const QString& script) { return Python(kTools + script); }

    TempFolder folder_;
};

TEST_F(WorkbookTest, AnyTextArrivesAsText)
{
    // Excel allows 32767 characters in a cell. A cut exactly there would split the horse, which
    // takes two code units from the 32767th on, so 32766 must remain.
    const QString beyondTheLimit = QString(32'766, u'あ') + "🐎" + QString(1'000'000, 'x');
    Write("R", Block({{"=1+1", "@SUM(A1)", " <a> & \"b\" ", "一\r\n二\t🐎", "_x0041_",
                       QString("a\x01") + QChar(0) + QChar(0xFFFF) + QChar(0xD800), beyondTheLimit}}));

    // Texts that look like formulas are stored as strings with the quote prefix. "_x0041_" has to
    // be escaped, or a reader would take it for an "A".
    EXPECT_THAT(Run(R"(
from openpyxl.utils.escape import unescape
*cells, long = load()['R'][1]
for c in cells: print(c.data_type, c.quotePrefix, repr(unescape(c.value)))
print(long.value == 'あ' * 32766)
)"),
                ElementsAre("s True '=1+1'", "s True '@SUM(A1)'", "s False ' <a> & \"b\" '", "s False '一\\n二\\t🐎'",
                            "s False '_x0041_'", R"(s False 'a\x01\x00\uffff\ud800')", "True"));
}

TEST_F(WorkbookTest, WritingAgainKeepsWhatLiesOutsideAndAddsNoStyles)
{
    CellBlock large = Block({{"a", "b", " "}, {1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}});
    large.columns[0].hidden = large.columns[2].hidden = true;
    large.rows[1][2].format.numberFormat = "#,##0";
    Write("R", large);
    const QString styles = "print(parts()['xl/styles.xml'])";
    const QStringList stylesAtFirst = Run(styles);

    // The same block once more must find its formats among the existing styles instead of adding
    // them again.
    Write("R", large);
    // The smaller block goes to the same sheet, as names match regardless of case. It covers A1 to
    // B2; column C and row 3 lie outside.
    Write("r", Block({{"x", ""}, {7.5, "y"}}));

    EXPECT_EQ(Run(styles), stylesAtFirst);
    // Unpacking into [sheet] fails unless there is exactly one sheet. The empty text cleared B1,
    // column A is visible again as the new block wants it, and column C stays hidden.
    EXPECT_THAT(Run(R"(
[sheet] = load()
show(sheet)
print(*(sheet.column_dimensions[c].hidden for c in 'ABC'))
)"),
                ElementsAre("x None  ", "7.5 y 3", "4 5 6", "False False True"));
}

TEST_F(WorkbookTest, ALargePictureAtTheFrontOfTheArchiveStays)
{
    Write("R", Block({{1.0}}));
    // The order of the dictionary is that of the archive, so the picture comes first. Random bytes
    // hardly compress, and the fixed seed makes them the same in each run.
    Run("import random; pack({'xl/media/image1.png': random.Random(1).randbytes(50000), **parts()})");
    Write("R", Block({{2.0}}));
    EXPECT_THAT(Run("show(load()['R']); print(len(parts()['xl/media/image1.png']))"), ElementsAre("2", "50000"));
}

TEST_F(WorkbookTest, ChangesOnlyWhatItMustInAnotherProgramsWorkbook)
{
    // Builds a workbook with things that a careless rewrite would lose: a comment, a chart, a
    // print area, frozen panes, a formula beside the block and a hidden group of columns across
    // its edge.
    Run(R"(
from openpyxl.chart import BarChart, Reference
book = openpyxl.Workbook()
book.active.title = 'Sheet1'
book.active.sheet_view.tabSelected = False
notes, race = book.create_sheet('収支'), book.create_sheet('R')
notes.append(['単勝', 300, '=R!A1'])
notes['A1'].comment = openpyxl.comments.Comment('本命', 'me')
notes['B1'].font = openpyxl.styles.Font(italic=True)
notes.freeze_panes = 'B2'
notes.print_area = 'A1:C9'
chart = BarChart()
chart.add_data(Reference(notes, 2, 1))
notes.add_chart(chart)
race['B2'], race['D2'], race['A4'] = 'old', '=B2', 'below'
race.column_dimensions.group('A', 'E', hidden=True)
race.sheet_view.tabSelected = True
book.save('day.xlsx')
book.save('before.xlsx')
)");
    Write("R", Block({{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}}));
    Write("次", Block({{"new"}}));

    // A part that was removed counts as changed, too; a new one is not listed. The sheet with the
    // chart and the comment must stay the same byte for byte. Its print area is tied to the
    // sheet's position, which shifts when Sheet1 goes. The hidden group A to E is split: the two
    // written columns show, C to E stay hidden.
    EXPECT_THAT(Run(R"(
before, after = parts('before.xlsx'), parts()
print(*sorted(n for n in before if before[n] != after.get(n)))
book = load()
print(*book.sheetnames, book.active.title, [s.title for s in book if s.sheet_view.tabSelected])
print(book['収支'].print_area, book['収支']['B1'].font.i)
show(book['R'])
print(*((c.min, c.max, c.hidden) for c in book['R'].column_dimensions.values()))
)"),
                ElementsAre("[Content_Types].xml xl/_rels/workbook.xml.rels xl/styles.xml xl/workbook.xml "
                            "xl/worksheets/sheet1.xml xl/worksheets/sheet3.xml",
                            "収支 R 次 次 []", "['$A$1:$C$9'] True", "1 2 None None", "3 4 None =B2", "5 6 None None",
                            "below None None None", "(1, 1, False) (2, 2, False) (3, 5, True)"));
}

TEST_F(WorkbookTest, ASpareSheetStaysWhenItIsInUse)
{
    Run(R"(
book = openpyxl.Workbook()
book.active.title = 'Sheet1'
book.active['A1'] = '=Sheet2!A1'
for name in 'Sheet2', 'Sheet3', 'Sheet4': book.create_sheet(name)
book.save('day.xlsx')
)");
    Write("R", Block({{1.0}}));
    // Sheet1 has a cell and Sheet2 is named in its formula, so both stay. Sheet3 is empty and
    // goes; Sheet4 is as empty, but not among the spare names.
    EXPECT_THAT(Run("print(*load().sheetnames)"), ElementsAre("Sheet1 Sheet2 Sheet4 R"));
}

TEST_F(WorkbookTest, LeavesNothingThatPointsAtAnOverwrittenFormula)
{
    Write("R", Block({{1.0}}));
    // With a prefix on every element and without the optional references, as the format allows.
    Run(R"(
pack(parts() | {'xl/calcChain.xml': '<calcChain><c r="A1" i="1"/></calcChain>', SHEET:
    '<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData><x:row>'
    '<x:c><x:f t="shared" si="0" ref="A1:B1">A9</x:f><x:v>7</x:v></x:c>'
    '<x:c><x:f t="shared" si="0"/><x:v>8</x:v></x:c><x:c><x:f>A1</x:f></x:c></x:row></x:sheetData></x:worksheet>'})
edit('xl/_rels/workbook.xml.rels', '</Rel', '<Relationship Id="c" Target="calcChain.xml" '
     'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain"/></Rel')
edit('[Content_Types].xml', '</Types>', '<Override PartName="/xl/calcChain.xml" ContentType="a/b"/></Types>')
)");
    Write("R", Block({{2.0}}));
    // B1 took its formula from the overwritten A1, so it keeps its last value, 8, as a plain
    // number. The calculation chain is gone, and the workbook asks for a full recalculation on
    // loading.
    EXPECT_THAT(Run(R"(
show(load()['R'])
print('calcChain' in str(parts()), 'fullCalcOnLoad="1"' in str(parts()))
)"),
                ElementsAre("2 8 =A1", "False True"));
}

TEST_F(WorkbookTest, AFileThatIsNoSoundWorkbookIsLeftAsItWas)
{
    // Ranges are tested one step outside: Excel's last column is XFD and its last row 1048576.
    // Other cases give two entries the same name, or names that differ in case alone, or unpack to
    // 257 MiB from very little.
    const char* const damages[] = {
        R"(open('day.xlsx', 'wb').write(bytes.fromhex('D0CF11E0A1B11AE1') + bytes(504)))",
        R"(open('day.xlsx', 'wb').close())",
        R"(open('day.xlsx', 'r+b').truncate(900))",
        R"(pack({'readme.txt': 'no workbook'}))",
        R"(add('../outside.xml', 'x'))",
        R"(add('XL/workbook.xml', parts()['xl/workbook.xml']))",
        R"(add(SHEET, parts()[SHEET]))",
        R"(add('bomb.bin', bytes(257 << 20)))",
        // An entry that declares less than it holds, and one with a wrong checksum.
        R"(with zipfile.ZipFile('day.xlsx', 'a', 8) as z: z.writestr('a', bytes(99)); z.getinfo('a').file_size = 9)",
        R"(with zipfile.ZipFile('day.xlsx', 'a', 8) as z: z.writestr('a', bytes(99)); z.getinfo('a').CRC = 9)",
        R"(edit(SHEET, '</sheetData>', ''))",
        R"(edit(SHEET, '<worksheet', '<!DOCTYPE w [<!ENTITY a "b">]><worksheet'))",
        R"(edit(SHEET, 'r="A1"', 'r="XFE1"'))",
        R"(edit(SHEET, 'r="A1"', 'r="A99999999999"'))",
        R"(edit(SHEET, '</sheetData>', '<row r="1048577"/></sheetData>'))",
        R"(edit('xl/_rels/workbook.xml.rels', 'worksheets/sheet1.xml', '../../etc/passwd'))",
        R"(edit('xl/_rels/workbook.xml.rels', 'worksheets/sheet1.xml', 'styles.xml'))",
    };
    Write("R", Block({{1.0}}));
    const QByteArray sound = folder_.Read("day.xlsx");

    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        // Starts from the sound file again, so that one damage does not hide the next.
        folder_.Write("day.xlsx", sound);
        Run(damage);
        const QByteArray damaged = folder_.Read("day.xlsx");
        EXPECT_EQ(ErrorOf([&] { Write("R", Block({{2.0}})); }), err::kFileFormat);
        // Refusing is not enough: the file must keep the bytes it had, damage included.
        EXPECT_TRUE(folder_.Read("day.xlsx") == damaged);
    }
}

TEST_F(WorkbookTest, RefusesASheetNameThatExcelWouldNotOpen)
{
    // Excel allows at most 31 characters in a sheet name.
    for (const QString& name : QStringList{"", "a/b", "[1]", "'a", "a\x01", QString(32, 'a')})
        EXPECT_EQ(ErrorOf([&] { Write(name, Block({{1.0}})); }), err::kInvalidArgument) << name;
    // The names are refused before a file is created.
    EXPECT_FALSE(QDir().exists("day.xlsx"));
}

} // namespace
} // namespace qv::test
