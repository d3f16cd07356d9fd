/*
 * Joins the shown texts of a block, header row included if the block begins at row 0, into one
 * text.
 */
#include "platform/spread/Clipboard.h"

#include <QStringList>

#include <algorithm>

namespace qv {
namespace {

QString AsField(QString text)
{
    if (std::ranges::none_of(std::as_const(text), [](QChar c) { return QStringView(u"\t\"\r\n").contains(c); }))
        return text;
    // Inner quotes are doubled before the outer pair is added: 5" wide becomes "5"" wide".
    return '"' + text.replace('"', "\"\"") + '"';
}

} // namespace

QString TabSeparated(const Sheet& sheet, const Block& block)
{
    QStringList lines;
    for (int row = block.first.row; row <= block.last.row; ++row) {
        QStringList fields;
        for (int col = block.first.col; col <= block.last.col; ++col)
            fields << AsField(sheet.GetText(col, row));
        lines << fields.join('\t');
    }
    return lines.join('\n');
}

} // namespace qv
