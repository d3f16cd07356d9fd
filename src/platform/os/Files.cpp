/*
 * Finds, reads and replaces files for programs whose stored paths may have drive letters,
 * backslashes and names in any case. Such a path is first mapped below the home folder and then
 * matched, name by name, with what is on disk. Failures to read or write become an Error, and a
 * write goes through a temporary file, so that readers see either the old content or the new.
 */
#include "platform/os/Files.h"

#include "platform/Error.h"
#include "platform/os/Descriptor.h"
#include "platform/os/SystemCause.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace qv {
namespace {

bool BeginsWithDrive(const QString& path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].toUpper() >= u'A' && path[0].toUpper() <= u'Z';
}

/// `name` as the folder spells it; as given when the folder holds nothing like it.
QString SpellingIn(const QString& folder, const QString& name)
{
    // An exact match wins, so files that differ only in case stay apart.
    if (QFileInfo::exists(folder + name))
        return name;
    // The dot makes an empty folder, that of a bare relative name, mean the current one.
    for (QDirIterator entries(folder + '.', QDir::AllEntries | QDir::Hidden); entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.fileName();
    }
    return name;
}

/// The path with each of its names spelled as on disk.
QString Respelled(const QString& path)
{
    // Recurses towards the root until a part exists or nothing is left, then respells on the way
    // back. With "/data/x.ini" on disk, "/Data/X.INI" first has its folder turned into "/data/"
    // and then its name sought there.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    if (path.endsWith(u'/'))
        return Respelled(path.chopped(1)) + '/';
    const qsizetype nameBegin = path.lastIndexOf(u'/') + 1;
    const QString folder = Respelled(path.first(nameBegin));
    return folder + SpellingIn(folder, path.sliced(nameBegin));
}

/// A new name lasts through a power cut only once its folder is on disk too.
void SyncFolder(const QString& folder)
{
    const Descriptor descriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.IsOpen())
        ::fsync(descriptor.Number());
}

} // namespace

QString HomeDir()
{
    // Set but empty counts as unset. A relative folder is taken from the current directory.
    QString home = qEnvironmentVariable("ORVANTA_HOME");
    if (home.isEmpty())
        home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orvanta";
    return WithSeparator(QDir(home).absolutePath());
}

QString ExecutableDir()
{
    return WithSeparator(QCoreApplication::applicationDirPath());
}

QString NativePath(const QString& stored)
{
    QString path = stored;
    path.replace(u'\\', u'/');
    // "d:\work\a.ini" becomes drives/D/work/a.ini in the home folder; "d:a.ini" gets the missing
    // slash and lies at the top of D.
    if (BeginsWithDrive(path))
        path = HomeDir() + "drives/" + path[0].toUpper() + (path.mid(2, 1) == "/" ? "" : "/") + path.sliced(2);
    return Respelled(path);
}

QString WithSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + '/';
}

bool IsReadOnly(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // A missing file is not read-only, or no new one could be written.
    if (::stat(name.constData(), &status) != 0)
        return false;
    // access() lets root write despite missing bits, so these are tested apart; it adds what they
    // do not show, such as another owner or a read-only mount.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.constData(), W_OK) != 0;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // readAll() also returns what it got before a failure, so only error() tells a whole file
        // from a part.
        const QByteArray content = file.readAll();
        if (file.error() == QFile::NoError)
            return content;
    }
    if (!file.exists())
        throw Error(err::kFileNotFound, "ファイルが見つかりません: " + path);
    throw Error(err::kFileAccess, "ファイルを読み込めません: " + path);
}

void WriteFileAtomically(const QString& path, QByteArrayView content)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        throw PathNotFound(folder);
    // Replacing a file needs write permission for its folder only, so a read-only file has to be
    // refused here.
    if (IsReadOnly(path) || IsReadOnly(folder))
        throw Error(err::kFileAccess, "読み取り専用のため書き込めません: " + path);

    // commit() alone would overlook a disk that fills up under its last flush.
    QSaveFile file(path);
    // Each step runs only when the one before it succeeded. The old file stays in place until
    // commit() renames the new one over it, by which time the content is on disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), content.size()) != content.size() ||
        !file.flush() || ::fsync(file.handle()) != 0 || !file.commit()) {
        // errno is looked at first, before QStorageInfo makes system calls that may change it.
        const bool full = FoundNoRoom(errno) || QStorageInfo(folder).bytesAvailable() < content.size();
        throw Error(err::kFileAccess, "ファイルに書き込めません: " + path + (full ? " (ディスクがいっぱいです)" : ""));
    }
    SyncFolder(folder);
}

} // namespace qv
