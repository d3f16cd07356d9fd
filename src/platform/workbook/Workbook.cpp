/*
 * Writes a block of cells into one sheet of a workbook and keeps the workbook's own records in
 * line with it. WriteWorksheet checks its arguments, opens or creates a Package and hands it to a
 * Book, which writes the sheet, removes spare ones, activates the written one and packs the
 * result. Until the last step everything happens in memory, so an Error on the way leaves the file
 * alone. Book holds the workbook part parsed for its whole life, with tabs_ pointing into that
 * tree, and puts it back into the archive only in Pack.
 */
#include "platform/workbook/Workbook.h"

#include "platform/os/Files.h"
#include "platform/workbook/Package.h"
#include "platform/workbook/Worksheet.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>

namespace qv {
namespace {

using namespace workbook;

// The workbook starts with an empty list of sheets; Book::Write then adds the first one.
Package BlankPackage()
{
    Package package;
    package.Add({}, kWorkbookPart, "xl/workbook.xml", "<sheets/>");
    return package;
}

bool IsSheetName(const QString& name)
{
    static const QRegularExpression forbidden(R"([:\\/?*\[\]]|^'|'$)");
    return !name.isEmpty() && name.size() <= 31 && Escaped(name) == name && !name.contains(forbidden);
}

QString LinkId(Node sheet)
{
    // The prefix of this attribute is up to the program that wrote the file, so only the local
    // name counts. "sheetId" does not match, as its whole local name is compared.
    return sheet.find_attribute([](pugi::xml_attribute attribute) { return LocalName(attribute.name()) == "id"; })
        .value();
}

/// A workbook's list of sheets, and the parts that hang on it.
class Book {
public:
    explicit Book(Package package);

    void Write(const QString& name, const CellBlock& block);
    void RemoveIfUnused(const QString& name);
    void Activate(const QString& name);
    QByteArray Pack();

private:
    // One sheet: its entry in document_ and the name of its part. The order in tabs_ is that of
    // the entries, so an index here is the position that activeTab and localSheetId refer to.
    struct Tab {
        Node entry;
        QString part;
    };

    Node Root() const { return document_.document_element(); }
    std::vector<Tab>::iterator Find(const QString& name);
    QString UnusedPart(const QString& pattern) const;
    QString StylesPart();
    void AddSheet(const QString& name);
    bool IsUsed(const Tab& tab) const;
    void RecalculateOnLoad();

    // The constructor initialises part_ from package_, so package_ has to be declared first.
    Package package_;
    QString part_;
    Document document_;
    std::vector<Tab> tabs_;
};

Book::Book(Package package) : package_(std::move(package)), part_(package_.Linked({}, kWorkbookPart))
{
    if (part_.isEmpty())
        throw Unreadable(kWorkbookPart.root);
    document_ = package_.Load(part_, kWorkbookPart.root);
    if (!Child(Root(), "sheets"))
        throw Unreadable(part_);

    QHash<QString, QString> parts;
    for (const Link& link : package_.LinksOf(part_))
        parts.insert(link.id, link.part);

    QSet<QString> taken;
    for (const Node entry : Children(Child(Root(), "sheets"), "sheet")) {
        const QString part = parts.value(LinkId(entry));
        // Each sheet needs a part of its own. If two shared one, writing or removing the first
        // would also change the second.
        if (!package_.Files().Contains(part) || taken.contains(part.toCaseFolded()))
            throw Unreadable(Get(entry, "name"));
        taken << part.toCaseFolded();
        tabs_.push_back({entry, part});
    }
}

std::vector<Book::Tab>::iterator Book::Find(const QString& name)
{
    // Sheet names are compared without regard to case, as Excel does. The result is tabs_.end()
    // when there is no such sheet.
    return std::ranges::find_if(
        tabs_, [&](const Tab& tab) { return Get(tab.entry, "name").compare(name, Qt::CaseInsensitive) == 0; });
}

QString Book::UnusedPart(const QString& pattern) const
{
    // Gaps are filled: with sheet1.xml and sheet3.xml present the result is sheet2.xml. The number
    // in a part's name says nothing about the tab's position.
    int number = 1;
    while (package_.Files().Contains(pattern.arg(number)))
        ++number;
    return pattern.arg(number);
}

QString Book::StylesPart()
{
    const QString part = package_.Linked(part_, kStylesPart);
    return part.isEmpty() ? package_.Add(part_, kStylesPart, "xl/styles.xml", Styles::kBlank).part : part;
}

void Book::AddSheet(const QString& name)
{
    // A sheetId must be unique but need not follow the position, so ids 1 and 5 lead to 6.
    qint64 lastId = 0;
    for (const Tab& tab : tabs_)
        lastId = std::max<qint64>(lastId, tab.entry.attribute("sheetId").as_uint());

    const Link link = package_.Add(part_, kWorksheetPart, UnusedPart("xl/worksheets/sheet%1.xml"), kBlankWorksheet);
    // The "r:id" below needs this prefix declared, and the file may use another one for the same
    // namespace.
    Set(Root(), "xmlns:r", kRelationshipsNamespace);
    const Node entry = Append(Child(Root(), "sheets"), "sheet",
                              {{"name", name}, {"sheetId", QString::number(lastId + 1)}, {"r:id", link.id}});
    tabs_.push_back({entry, link.part});
}

/// Formulas may depend on the new cells, and the stored order of calculation may name formulas that are gone.
void Book::RecalculateOnLoad()
{
    if (const QString chain = package_.Linked(part_, kCalcChainPart); !chain.isEmpty())
        package_.Remove(part_, chain);
    // The schema orders the root's children; the names listed are those that stand before calcPr.
    Set(Ensure(Root(), "calcPr", {"sheets", "functionGroups", "externalReferences", "definedNames"}), "fullCalcOnLoad",
        1);
}

void Book::Write(const QString& name, const CellBlock& block)
{
    if (Find(name) == tabs_.end())
        AddSheet(name);
    else
        RecalculateOnLoad();

    // The sheet is looked up anew because AddSheet may have moved the contents of tabs_.
    const QString sheetPart = Find(name)->part;
    const QString stylesPart = StylesPart();
    // The cells refer to styles by number, so both trees are changed together and stored only
    // after Overwrite has succeeded.
    const Document sheet = package_.Load(sheetPart, kWorksheetPart.root);
    const Document styleSheet = package_.Load(stylesPart, kStylesPart.root);
    Styles styles(styleSheet.document_element());
    Overwrite(sheet.document_element(), block, styles);
    package_.Store(sheetPart, sheet);
    package_.Store(stylesPart, styleSheet);
}

bool Book::IsUsed(const Tab& tab) const
{
    // Charts, pictures and comments hang on links; formulas name a sheet as Name!, 'Name'! or Name:Other!.
    const QByteArray name = Get(tab.entry, "name").toUtf8();
    const auto mentioned = [&](const char* end) { return package_.Files().Mentions(name + end); };
    // Any sign of use keeps the sheet. The search is for plain bytes and errs towards keeping: for
    // a sheet "Data", the text "MyData!" counts as a mention as well.
    return !package_.LinksOf(tab.part).empty() || HasCells(package_.Load(tab.part).document_element()) ||
           std::ranges::any_of(std::array{"!", "'!", "&apos;!", ":"}, mentioned);
}

void Book::RemoveIfUnused(const QString& name)
{
    const auto tab = Find(name);
    if (tab == tabs_.end() || IsUsed(*tab))
        return;

    // A name that is defined for one sheet knows that by its position.
    const qint64 position = tab - tabs_.begin();
    const Node names = Child(Root(), "definedNames");
    for (const Node defined : Children(names, "definedName")) {
        // With the sheet at position 1 removed, names for 1 go, those for 2 now say 1, and those
        // for 0 stay. A name for the whole workbook lacks the attribute, reads as -1 and matches
        // neither case.
        const int owner = defined.attribute("localSheetId").as_int(-1);
        if (owner == position)
            Remove(defined);
        else if (owner > position)
            Set(defined, "localSheetId", owner - 1);
    }
    if (!names.first_child())
        Remove(names);

    // The tab is needed for its part and its entry, so it is erased last.
    package_.Remove(part_, tab->part);
    Remove(tab->entry);
    tabs_.erase(tab);
}

// The sheet must exist, since the result of Find is used unchecked. Sheets have to be removed
// before this call, as activeTab is a position and would otherwise point to another tab.
void Book::Activate(const QString& name)
{
    const auto active = Find(name);
    active->entry.remove_attribute("state"); // a hidden sheet cannot be the active one

    const Node views =
        Ensure(Root(), "bookViews",
               {"fileVersion", "fileSharing", "workbookPr", "AlternateContent", "revisionPtr", "workbookProtection"});
    Ensure(views, "workbookView");
    // A workbook can have several windows, each with its own active tab. Without firstSheet the
    // tab bar starts at the first tab again.
    for (Node view : Children(views, "workbookView")) {
        Set(view, "activeTab", active - tabs_.begin());
        view.remove_attribute("firstSheet");
    }

    // A tab left selected would form a group with the active one, and what the user types would go to both.
    for (const Tab& tab : tabs_) {
        // The byte search spares parsing sheets that cannot be selected, and a sheet that is not
        // stored is later copied as it was packed.
        if (tab.part == active->part || !package_.Files().Read(tab.part).contains("tabSelected"))
            continue;
        if (const Document sheet = package_.Load(tab.part); Deselect(sheet.document_element()))
            package_.Store(tab.part, sheet);
    }
}

QByteArray Book::Pack()
{
    // Changes to the list of sheets, defined names and views reach the archive only here.
    package_.Store(part_, document_);
    return package_.Files().Pack();
}

} // namespace

bool IsWorkbookOpen(const QString& path)
{
    const QFileInfo file(path);
    const QDir folder = file.dir();
    // For "book.xlsx" these are "~$book.xlsx" from Excel and ".~lock.book.xlsx#" from LibreOffice.
    return folder.exists("~$" + file.fileName()) || folder.exists(".~lock." + file.fileName() + "#");
}

void WriteWorksheet(const QString& path, const QString& sheetName, const CellBlock& block,
                    const QStringList& spareSheets)
{
    if (!IsSheetName(sheetName))
        throw Error(err::kInvalidArgument, "シート名が正しくありません。(" + sheetName + ")");
    if (block.columns.empty() || block.rows.empty())
        throw Error(err::kInvalidArgument, "出力するセルがありません。");

    Book book(QFileInfo::exists(path) ? Package(path) : BlankPackage());
    // The sheet is written before the spare ones are looked at. If its own name is among them it
    // stays, because its new cells count as use.
    book.Write(sheetName, block);
    for (const QString& name : spareSheets)
        book.RemoveIfUnused(name);
    book.Activate(sheetName);
    WriteFileAtomically(path, book.Pack());
}

} // namespace qv
