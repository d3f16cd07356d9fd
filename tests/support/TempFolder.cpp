/*
 * Gives a test a directory of its own and makes it current, so that relative paths in the tested
 * code end up there. Scripts planted with AddProgram leave their arguments in a file, and
 * ArgumentsOf waits for that file, which is how a test learns that a program it did not start
 * itself has run.
 */
#include "support/TempFolder.h"

#include "platform/Error.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace qv::test {

TempFolder::TempFolder() : previous_(QDir::currentPath())
{
    QDir().mkpath(Path("home"));
    QDir::setCurrent(Path());
    qputenv("ORVANTA_HOME", Path("home").toUtf8());
}

TempFolder::~TempFolder()
{
    // The members are destroyed after this body, so the process has left the folder before
    // QTemporaryDir removes it.
    QDir::setCurrent(previous_);
}

QString TempFolder::Path(const QString& name) const
{
    return folder_.path() + '/' + name;
}

QByteArray TempFolder::Read(const QString& name) const
{
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempFolder::Write(const QString& name, const QByteArray& content) const
{
    QFile file(Path(name));
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    file.write(content);
}

void TempFolder::MakeReadOnly(const QString& name) const
{
    const auto write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    QFile::setPermissions(Path(name), QFile::permissions(Path(name)) & ~write);
}

void TempFolder::AddProgram(const QString& name, const QByteArray& body) const
{
    // The body runs in the same shell, so a "set --" in it changes the arguments that get
    // recorded. They are written under a temporary name and then renamed, so a waiting test never
    // reads half a list.
    Write(name, "#!/bin/sh\n" + body + "\n" +
                    R"(for argument; do printf '%s\n' "$argument"; done > "$0.$$" && mv "$0.$$" "$0.args")" + "\n");
    QFile::setPermissions(Path(name), QFile::permissions(Path(name)) | QFile::ExeOwner);
}

QStringList TempFolder::ArgumentsOf(const QString& name) const
{
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(Path(name + ".args")); })) << name << " never ran";
    QStringList arguments = QString::fromUtf8(Read(name + ".args")).split(u'\n');
    // A line end follows each argument, so the split leaves one empty text at the end: "a\nb\n"
    // gives a, b and "". Without arguments the file is empty, and the list ends up empty too.
    arguments.removeLast();
    return arguments;
}

bool WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

int ErrorOf(const std::function<void()>& body)
{
    try {
        body();
        return 0;
    } catch (const Error& error) {
        return error.Number();
    }
}

} // namespace qv::test
