/*
 * Starts a program only when no running one has its name; names are compared without folder and
 * extension.
 */
#include "sys/mdlKTShellEx.h"

#include <algorithm>

namespace qv {
namespace {

constexpr qsizetype kExtensionLength = 4;

QString AfterLast(const QString& text, QStringView separators)
{
    const auto last = std::find_first_of(text.rbegin(), text.rend(), separators.begin(), separators.end());
    // The reverse search stops at the last separator, and its distance from the end is the length
    // of the tail. Without a separator that is the whole text.
    return text.last(last - text.rbegin());
}

} // namespace

qint64 ShellIfNotRunning(const QString& command, WindowStyle style)
{
    // The comparison respects case, so two spellings are tried: for C:\A\Foo.exe they are FOO and
    // Foo.
    const QStringList names{GetExeBase(command, 1), GetExeBase(command, 0)};
    const bool running = std::ranges::any_of(
        RunningPrograms(), [&](const QString& program) { return names.contains(GetFileBase(program)); });
    return running ? 0 : StartProgram(command, {}, style);
}

QString GetExeBase(const QString& command, int caseFlag)
{
    QString base = AfterLast(command, u"\\/");
    base.chop(kExtensionLength);
    return caseFlag == 1 ? base.toUpper() : base;
}

QString GetFileBase(const QString& fileName)
{
    return AfterLast(fileName, u"\\/:").section(u'.', 0, 0);
}

} // namespace qv
