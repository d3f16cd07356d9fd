/*
 * Appends log entries to a file and bounds their number. WriteLog builds the line, Append writes
 * it and updates tally_, and DropOldest cuts lines from the front once the limit is passed. Append
 * counts the file's lines again only when its path or size no longer matches tally_.
 */
#include "ext/Logger.h"

#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/text/Text.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace qv {
namespace {

QByteArray Line(QStringList fields)
{
    // An entry has to stay on one line, because entries are counted by their line breaks.
    for (QString& field : fields)
        field = OnOneLine(field);
    return fields.join(u'\t').toUtf8() + '\n';
}

} // namespace

void Logger::WriteLog(const Error& error, const QString& procedure, int, bool ownText) noexcept
{
    // An exception leaving a noexcept function would end the program.
    try {
        const QByteArray line =
            Line({Now().toString("yyyy/MM/dd HH:mm:ss"), ExeName, FormName, procedure, QString::number(error.Number()),
                  ownText ? "own" : "system", error.Description()});
        if (!Append(NativePath(LogFile.isEmpty() ? kDefaultFile : LogFile), line)) {
            std::fputs(line.constData(), stderr);
            return;
        }
        // Dropping a tenth at a time spares a full log from being rewritten for every entry.
        const int limit = LogMax > 0 ? LogMax : kDefaultMax;
        // With the default limit, entry 10001 cuts the log to 9000 lines, so the next 1000 entries
        // need no rewrite.
        if (tally_.entries > limit)
            DropOldest(limit - limit / 10);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    }
}

bool Logger::Append(const QString& path, QByteArray line)
{
    QFile file(QFileInfo(path).absoluteFilePath());
    if (IsReadOnly(path) || !file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    if (file.isSequential()) { // a device or a pipe: reading it back might never end
        tally_ = {};
        return file.write(line) == line.size();
    }
    if (tally_.path != file.fileName() || tally_.bytes != file.size()) {
        file.seek(0);
        const QByteArray content = file.readAll();
        tally_ = {file.fileName(), content.size(), content.count('\n')};
        // A last line without a break would run into the new entry. The break put in front ends
        // it, and the count below then adds two: that line and the new one.
        if (!content.isEmpty() && !content.endsWith('\n'))
            line.prepend('\n');
    }
    if (file.write(line) != line.size())
        return false;
    tally_.bytes += line.size();
    tally_.entries += line.count('\n');
    return true;
}

void Logger::DropOldest(qsizetype keep)
{
    const QByteArray content = ReadFile(tally_.path);
    qsizetype begin = 0;
    // Each pass moves begin just past the next line break and so drops one line.
    for (qsizetype surplus = content.count('\n') - keep; surplus > 0; --surplus)
        begin = content.indexOf('\n', begin) + 1;
    WriteFileAtomically(tally_.path, QByteArrayView(content).sliced(begin));
    tally_.bytes = content.size() - begin;
    tally_.entries = keep;
}

} // namespace qv
