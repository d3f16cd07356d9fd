/*
 * Looks up and changes single values in an INI file held as raw bytes. Find() walks the lines and
 * returns byte positions, from which Value() cuts the value out and SetValue() replaces or inserts
 * just the bytes concerned. Names are decoded only to be compared, so lines in another encoding
 * survive a change. Changes stay in memory until Save().
 */
#include "platform/os/IniDocument.h"

#include "platform/Error.h"
#include "platform/os/Files.h"
#include "platform/text/Cp932.h"

#include <QDir>

#include <algorithm>

namespace qv {
namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

bool IsSameName(QStringView stored, QStringView wanted)
{
    return stored.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
}

/// Takes decoded text, because the second byte of a double-byte character may look like "]".
QStringView SectionName(QStringView heading)
{
    // The heading must begin with "[". Without a "]" the rest of the line is the name, so "[Main"
    // gives "Main".
    const qsizetype close = heading.indexOf(u']');
    return (close < 0 ? heading : heading.first(close)).sliced(1);
}

QByteArrayView Unquoted(QByteArrayView value)
{
    // The size check keeps a lone quote from counting as a pair. Only one pair goes, and only if
    // both ends are the same quote.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

} // namespace

constinit const IniDialect kCp932Ini{FromCp932, ToCp932, "\r\n"};
constinit const IniDialect kUtf8Ini{[](QByteArrayView bytes) { return QString::fromUtf8(bytes); },
                                    [](const QString& text) { return text.toUtf8(); }, "\n"};

// Keeps the dialect's address only, so the dialect must outlive the document, as the two constants
// do.
IniDocument::IniDocument(QString path, const IniDialect& dialect, QByteArray bytes)
    : path_(std::move(path)), dialect_(&dialect), bytes_(std::move(bytes))
{
}

IniDocument IniDocument::ForReading(const QString& path, const IniDialect& dialect)
{
    QFile file(path);
    return {path, dialect, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()};
}

IniDocument IniDocument::ForWriting(const QString& path, const IniDialect& dialect)
{
    return {path, dialect, QFile::exists(path) ? ReadFile(path) : QByteArray()};
}

std::optional<QByteArray> IniDocument::Value(const QString& section, const QString& key) const
{
    const Place place = Find(section, key);
    if (place.state != Place::Found)
        return std::nullopt;
    return Unquoted(QByteArrayView(bytes_).sliced(place.begin, place.end - place.begin).trimmed()).toByteArray();
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value)
{
    const QByteArray encoded = dialect_->encode(value);
    // A line break would end the value early and let the rest be read as a line of its own.
    if (std::ranges::any_of(encoded, IsLineEnd))
        throw Error(err::kInvalidArgument, "設定値に改行は使えません: " + key);

    const Place place = Find(section, key);
    if (place.state == Place::Found) {
        // The place runs from behind the "=" to the end of the line, so blanks and quotes about
        // the old value go too: "k = 'a'" set to b becomes "k =b".
        bytes_.replace(place.begin, place.end - place.begin, encoded);
        return;
    }

    const QByteArray line = dialect_->encode(key) + '=' + encoded;
    // Added at the very end, so it leaves the position in `place` valid.
    if (!bytes_.isEmpty() && !IsLineEnd(bytes_.back()))
        bytes_ += dialect_->lineEnd;
    // The new line goes right behind the section's last key, or its heading when it has none, and
    // so before any blank lines that part it from the next section.
    if (place.state == Place::NoKey)
        bytes_.insert(place.end, dialect_->lineEnd + line);
    else
        bytes_ += '[' + dialect_->encode(section) + ']' + dialect_->lineEnd + line + dialect_->lineEnd;
}

void IniDocument::Save() const
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    WriteFileAtomically(path_, bytes_);
}

// In "[A]", CR LF, "x=1", CR LF, the key x is found at 7 to 8. A key y is not, and belongs at 8,
// the end of the line of x.
IniDocument::Place IniDocument::Find(const QString& section, const QString& key) const
{
    Place place;
    qsizetype end = 0;
    for (qsizetype begin = bytes_.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0; begin < bytes_.size();
         begin = end + 1) {
        // CR and LF each end a line, so CR LF yields an extra empty one, which matches nothing.
        end = std::find_if(bytes_.begin() + begin, bytes_.end(), IsLineEnd) - bytes_.begin();
        const QByteArrayView line = QByteArrayView(bytes_).sliced(begin, end - begin);
        const QByteArrayView text = line.trimmed();
        if (text.startsWith('[')) {
            // The section ends at the next heading; a later one of the same name is not searched.
            if (place.state == Place::NoKey)
                break;
            if (IsSameName(SectionName(dialect_->decode(text)), section))
                place = {Place::NoKey, end, end};
        } else if (place.state == Place::NoKey && !text.startsWith(';') && text.contains('=')) {
            // Sought in the untrimmed line, so that the offset fits `begin`. The first "=" counts,
            // and a value may hold more. Bytes will do, since no second byte in code page 932 is
            // "=".
            const qsizetype equals = line.indexOf('=');
            if (IsSameName(dialect_->decode(line.first(equals)), key))
                return {Place::Found, begin + equals + 1, end};
            place = {Place::NoKey, end, end};
        }
    }
    return place;
}

} // namespace qv
