/*
 * Turns a CellFormat into the position of an entry in the style sheet's cellXfs list, which is the
 * number that a cell carries. Number looks among the formats it has already met; for a new one,
 * Add settles font, fill and border in their own lists and then an entry that refers to them by
 * position. A List appends each candidate as a draft and drops it again if an equal entry exists.
 * The changes go into the tree of the node given to the constructor, which must outlive this
 * object and be stored by its owner.
 */
#include "platform/workbook/Styles.h"

#include "platform/workbook/Archive.h"

#include <algorithm>

namespace qv::workbook {
namespace {

constexpr int kGeneralFormatId = 0;
constexpr int kTextFormatId = 49;
constexpr qint64 kFirstCustomFormatId = 164;

// The leading FF is the alpha value for opaque, and the rest is padded to six digits, so 0x80
// becomes "FF000080".
QString Argb(Colour colour)
{
    return QString::asprintf("FF%06X", ToHexRgb(colour));
}

} // namespace

// Position 0 of cellXfs is what a cell without a style number uses. The first two fills are
// reserved by Excel, so a fill of one's own can only start at position 2.
const QString Styles::kBlank =
    R"(<fonts count="1"><font><sz val="11"/><name val="ＭＳ Ｐゴシック"/><charset val="128"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
    R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)";

Styles::List::List(Node list, std::string_view entryName) : list_(list), entryName_(entryName)
{
    // Only the entries take a number; another element or a text among them is passed over, as other readers do.
    for (const Node entry : Children(list, entryName))
        positions_.insert(Serialised(entry), count_++);
    // This also catches a list that is missing altogether, since it yields no entries.
    if (count_ == 0)
        throw Unreadable("styleSheet");
}

// Relies on the draft being the last entry of its list, so only one draft per list may be open at
// a time. With three entries at positions 0 to 2, a new draft gets position 3 and the count
// becomes 4.
int Styles::List::Settle(Node draft)
{
    // The text has to be taken first, as the draft may be gone afterwards.
    const QByteArray text = Serialised(draft);
    if (positions_.contains(text)) {
        Remove(draft);
    } else {
        positions_.insert(text, count_++);
        Set(list_, "count", count_);
    }
    return positions_.value(text);
}

Styles::Styles(Node styleSheet)
    : styleSheet_(styleSheet), fonts_(Child(styleSheet, "fonts"), "font"), fills_(Child(styleSheet, "fills"), "fill"),
      borders_(Child(styleSheet, "borders"), "border"), cellFormats_(Child(styleSheet, "cellXfs"), "xf")
{
}

// A repeated format is answered from known_ without building and serialising four drafts again for
// each cell.
int Styles::Number(const CellFormat& format, bool quoted)
{
    for (const Known& known : known_) {
        if (known.quoted == quoted && known.format == format)
            return known.number;
    }
    known_.push_back({format, quoted, Add(format, quoted)});
    return known_.back().number;
}

int Styles::Add(const CellFormat& format, bool quoted)
{
    // This draft stays open while the other lists settle theirs, which is possible because each
    // List counts only its own entries.
    const Node entry = cellFormats_.Draft();
    Set(entry, "numFmtId", NumberFormatId(format.numberFormat));
    Set(entry, "fontId", FontId(format));
    Set(entry, "fillId", FillId(format.fill));
    Set(entry, "borderId", BorderId(format));
    Set(entry, "xfId", 0);
    for (const char* flag : {"applyNumberFormat", "applyFont", "applyFill", "applyBorder"})
        Set(entry, flag, 1);
    if (quoted)
        Set(entry, "quotePrefix", 1);
    if (format.alignRight)
        Set(Ensure(entry, "alignment"), "horizontal", "right");
    if (format.shrinkToFit)
        Set(Ensure(entry, "alignment"), "shrinkToFit", 1);
    // The flag is set only if one of the two cases above has created the element.
    if (Child(entry, "alignment"))
        Set(entry, "applyAlignment", 1);
    return cellFormats_.Settle(entry);
}

// Formats are referred to by id and not by position, so this list needs no List. Ids below 164
// belong to built-in formats. An equal code gives its existing id; otherwise the new id is one
// above the highest found, so 164 and 170 lead to 171.
int Styles::NumberFormatId(const QString& code)
{
    if (code.isEmpty())
        return kGeneralFormatId;
    if (code == kTextFormat)
        return kTextFormatId;

    const Node list = Ensure(styleSheet_, "numFmts");
    const std::vector<Node> entries = Children(list, "numFmt");
    qint64 unused = kFirstCustomFormatId;
    for (const Node entry : entries) {
        const int id = entry.attribute("numFmtId").as_int();
        if (Get(entry, "formatCode") == code)
            return id;
        unused = std::max(unused, qint64{id} + 1);
    }
    Append(list, "numFmt", {{"numFmtId", QString::number(unused)}, {"formatCode", code}});
    Set(list, "count", std::ssize(entries) + 1);
    return int(unused);
}

int Styles::FontId(const CellFormat& format)
{
    const Node font = fonts_.Draft();
    if (format.bold)
        Append(font, "b");
    Append(font, "sz", {{"val", QString::number(format.fontSize)}});
    Append(font, "color", {{"rgb", Argb(format.fontColour)}});
    Append(font, "name", {{"val", Escaped(format.fontName)}});
    return fonts_.Settle(font);
}

int Styles::FillId(Colour colour)
{
    const Node fill = fills_.Draft();
    // In a solid pattern it is the foreground colour that fills the cell.
    Append(Append(fill, "patternFill", {{"patternType", "solid"}}), "fgColor", {{"rgb", Argb(colour)}});
    return fills_.Settle(fill);
}

int Styles::BorderId(const CellFormat& format)
{
    // The schema fixes this order of the sides within a border.
    const std::pair<const char*, Border> sides[] = {
        {"left", format.left}, {"right", format.right}, {"top", format.top}, {"bottom", format.bottom}};

    const Node border = borders_.Draft();
    for (const auto& [side, weight] : sides) {
        const Node line = Append(border, side, {{"style", weight == Border::Medium ? "medium" : "thin"}});
        Append(line, "color", {{"rgb", Argb(kBlack)}});
    }
    return borders_.Settle(border);
}

} // namespace qv::workbook
