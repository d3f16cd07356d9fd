/*
 * Holds a ZIP archive unpacked in memory, and packs it again with its changes. Opening reads the
 * file and unpacks each entry under limits on count, size and names. Reads and writes then touch
 * only the entries held, found by case-folded name. Packing starts from the bytes first read, so
 * entries that were not written stay as they were packed. libzip's objects sit in owning handles,
 * let go just where libzip takes them over.
 */
#include "platform/workbook/Archive.h"

#include "platform/os/Files.h"
#include "platform/workbook/LibZip.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace qv::workbook {
namespace {

// A day's workbook has some forty entries and unpacks to 2 MB; this leaves ample room for what users add.
constexpr zip_int64_t kMaxEntries = 10'000;
// Bounds both the file itself and the sum of its unpacked entries.
constexpr qint64 kMaxBytes = 256 << 20;

constexpr zip_uint32_t kCompressionLevel = 6;

// The release function is part of the type, so a handle needs no deleter object from its maker.
template <typename T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;
void FreeSource(zip_source_t* source)
{
    Lib().zip_source_free(source);
}

void Discard(zip_t* zip)
{
    Lib().zip_discard(zip);
}

void CloseFile(zip_file_t* file)
{
    Lib().zip_fclose(file);
}

using Source = Handle<zip_source_t, FreeSource>;
using Zip = Handle<zip_t, Discard>;

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error(err::kInternal, "ブックを組み立てられません。");
}

/// Holds a copy: libzip 1.7 frees even borrowed bytes once it has rewritten only the end of an archive.
Source SourceOf(const QByteArray& bytes)
{
    // From malloc, because libzip releases the bytes with free once the source owns them. Until
    // the source exists, the handle owns the copy, so a failure leaks nothing.
    Handle<char, std::free> copy(bytes.isEmpty() ? nullptr : static_cast<char*>(std::malloc(bytes.size())));
    Require(copy || bytes.isEmpty());
    std::ranges::copy(bytes, copy.get());
    Source source(Lib().zip_source_buffer_create(copy.get(), bytes.size(), 1, nullptr));
    Require(source != nullptr);
    copy.release(); // the source's now
    return source;
}

Zip Open(const Source& source, int flags)
{
    Zip zip(Lib().zip_open_from_source(source.get(), flags, nullptr));
    if (!zip)
        throw Unreadable("ZIP");
    // An opened archive takes over the caller's reference to the source. This adds a second one,
    // so that the handle and the archive each release their own, and Pack can still read the
    // source after closing the archive.
    Lib().zip_source_keep(source.get());
    return zip;
}

bool Escapes(const QString& name)
{
    // Compares whole path parts: "a/../b" is refused, "a..b/c" is not.
    return name.startsWith('/') || name.contains('\\') || name.split('/').contains("..");
}

QByteArray Unpack(zip_t* zip, const zip_stat_t& entry)
{
    // Asking for a byte more than is declared finds an entry that lies, and gets to the checksum at the end.
    QByteArray content(entry.size + 1, Qt::Uninitialized);
    const Handle<zip_file_t, CloseFile> file(Lib().zip_fopen_index(zip, entry.index, 0));
    // The first read must give exactly the declared size. The second must give 0: a 1 means that
    // the entry is longer, a negative result that reading failed, as on a wrong checksum.
    if (!file || Lib().zip_fread(file.get(), content.data(), content.size()) != zip_int64_t(entry.size) ||
        Lib().zip_fread(file.get(), &content.back(), 1) != 0)
        throw Unreadable(entry.name);
    content.chop(1);
    return content;
}

void Put(zip_t* zip, const QByteArray& name, const QByteArray& content)
{
    Source source = SourceOf(content);
    const zip_int64_t index = Lib().zip_file_add(zip, name.constData(), source.get(), ZIP_FL_OVERWRITE);
    Require(index >= 0);
    // Only after success: had adding failed, the source would still be the handle's to free.
    source.release(); // the archive's now
    Require(Lib().zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, kCompressionLevel) == 0);
}

QByteArray BytesOf(const Source& source)
{
    zip_stat_t stat;
    Require(Lib().zip_source_stat(source.get(), &stat) == 0 && Lib().zip_source_open(source.get()) == 0);
    QByteArray bytes(stat.size, Qt::Uninitialized);
    const zip_int64_t count = Lib().zip_source_read(source.get(), bytes.data(), stat.size);
    Lib().zip_source_close(source.get());
    Require(count == bytes.size());
    return bytes;
}

} // namespace

Error Unreadable(const QString& place)
{
    return {err::kFileFormat, "ブックを読み込めません。形式が違うか、ファイルが壊れています。(" + place.left(80) + ")"};
}

Archive::Archive(const QString& path)
{
    // Checked before reading, so that an oversized file is never loaded.
    if (const QFileInfo file(path); !file.isFile() || file.size() > kMaxBytes)
        throw Unreadable(file.fileName());
    packed_ = ReadFile(path);

    const Zip zip = Open(SourceOf(packed_), ZIP_RDONLY);
    const zip_int64_t count = Lib().zip_get_num_entries(zip.get(), 0);
    if (count > kMaxEntries)
        throw Unreadable("ZIP");

    // What the remaining entries may still unpack to. Each declared size is checked against it
    // before Unpack allocates that much, so the subtraction cannot wrap: after an entry of 200 MB,
    // one of 60 MB is refused.
    zip_uint64_t room = kMaxBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (Lib().zip_stat_index(zip.get(), index, 0, &entry) != 0)
            throw Unreadable("ZIP");
        const QString name = entry.name;
        if (entry.size > room || Escapes(name) || Contains(name))
            throw Unreadable(name);
        room -= entry.size;
        // The key is folded for lookup; the entry keeps the name as the archive spells it.
        entries_[name.toCaseFolded()] = {entry.name, Unpack(zip.get(), entry)};
    }
}

const QByteArray& Archive::Read(const QString& name) const
{
    const auto found = entries_.find(name.toCaseFolded());
    if (found == entries_.end())
        throw Unreadable(name);
    return found->second.content;
}

bool Archive::Mentions(const QByteArray& text) const
{
    return std::ranges::any_of(entries_, [&](const auto& entry) { return entry.second.content.contains(text); });
}

void Archive::Write(const QString& name, const QByteArray& content)
{
    // An entry already there keeps its first spelling, by which Pack then overwrites the packed
    // one instead of adding a second.
    Entry& entry = entries_.try_emplace(name.toCaseFolded(), Entry{name.toUtf8()}).first->second;
    entry.content = content;
    entry.written = true;
}

QByteArray Archive::Pack() const
{
    const Source source = SourceOf(packed_);
    // Empty bytes are no archive that libzip could open, so it is told to start a new one.
    Zip zip = Open(source, packed_.isEmpty() ? ZIP_TRUNCATE : 0);

    // Drops packed entries whose names are no longer held.
    for (zip_int64_t index = Lib().zip_get_num_entries(zip.get(), 0); index-- > 0;) {
        if (!Contains(Lib().zip_get_name(zip.get(), index, 0)))
            Require(Lib().zip_delete(zip.get(), index) == 0);
    }
    for (const auto& [key, entry] : entries_) {
        if (entry.written)
            Put(zip.get(), entry.name, entry.content);
    }

    // Writes the result into `source`. If closing fails, the archive is not freed, so the handle
    // must still own it when Require throws.
    Require(Lib().zip_close(zip.get()) == 0);
    zip.release(); // closing freed it
    return BytesOf(source);
}

} // namespace qv::workbook
