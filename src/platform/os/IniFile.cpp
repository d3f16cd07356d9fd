/*
 * Reads and writes single settings in INI files of code page 932. A read normally opens the file
 * anew; while an IniReadings lives, it goes to a document kept from the first read. A write drops
 * all kept documents, then loads, changes and saves the file at once.
 */
#include "platform/os/IniFile.h"

#include "platform/os/Files.h"
#include "platform/os/IniDocument.h"
#include "platform/text/Cp932.h"

#include <algorithm>
#include <limits>
#include <map>

namespace qv {
namespace {

constexpr qsizetype kLongestValue = 127;

QString PathOf(const QString& file)
{
    const bool hasFolder = file.contains(u'/') || file.contains(u'\\');
    return NativePath(hasFolder ? file : HomeDir() + file);
}

// How many IniReadings live. They may nest, and the last to go drops the documents.
int openReadings = 0;
std::map<QString, IniDocument> readDocuments; ///< By the file's name as given.

std::optional<QByteArray> StoredValue(const QString& file, const QString& section, const QString& key)
{
    if (openReadings == 0)
        return IniDocument::ForReading(PathOf(file), kCp932Ini).Value(section, key);
    auto read = readDocuments.find(file);
    // A missing file is kept as an empty document, so it too is looked for only once.
    if (read == readDocuments.end())
        read = readDocuments.emplace(file, IniDocument::ForReading(PathOf(file), kCp932Ini)).first;
    return read->second.Value(section, key);
}

/// A number too large for an int reads as the largest one, so that range checks still refuse it.
int LeadingDigits(QByteArrayView value)
{
    qint64 number = 0;
    for (const char digit : value) {
        if (digit < '0' || digit > '9')
            break;
        // Capped at each digit, so the 64-bit product cannot overflow however many follow. "12px"
        // gives 12, "-5" gives 0.
        number = std::min<qint64>(number * 10 + (digit - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(number);
}

} // namespace

QString ReadIniText(const QString& file, const QString& section, const QString& key, const QString& fallback)
{
    const auto value = StoredValue(file, section, key);
    // Cut as bytes before decoding, because the limit counts bytes, not characters.
    return value ? FromCp932(CutCp932(*value, kLongestValue)) : fallback;
}

int ReadIniNumber(const QString& file, const QString& section, const QString& key, int fallback)
{
    const auto value = StoredValue(file, section, key);
    return value ? LeadingDigits(*value) : fallback;
}

bool ReadIniFlag(const QString& file, const QString& section, const QString& key, bool fallback)
{
    const auto value = StoredValue(file, section, key);
    // Case matters, so "on" is false, but quotes are already off, so a quoted ON is true.
    return value ? *value == "ON" : fallback;
}

void WriteIniText(const QString& file, const QString& section, const QString& key, const QString& value)
{
    readDocuments.clear(); // whatever name it was read under
    // Read from disk again, so that what other programs have changed since the first read is not
    // written back in its old form.
    IniDocument document = IniDocument::ForWriting(PathOf(file), kCp932Ini);
    document.SetValue(section, key, value);
    document.Save();
}

void WriteIniFlag(const QString& file, const QString& section, const QString& key, bool value)
{
    WriteIniText(file, section, key, value ? "ON" : "OFF");
}

IniReadings::IniReadings()
{
    ++openReadings;
}

IniReadings::~IniReadings()
{
    if (--openReadings == 0)
        readDocuments.clear();
}

} // namespace qv
