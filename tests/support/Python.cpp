#include "support/Python.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace qv::test {

QStringList Python(const QString& script)
{
    const QString prelude = "import openpyxl, warnings, zipfile\nwarnings.simplefilter('error', UserWarning)\n";

    // Debian's own interpreter is the one that sees the packaged modules.
    QProcess python;
    python.start("/usr/bin/python3", {"-X", "utf8", "-c", prelude + script});
    EXPECT_TRUE(python.waitForFinished(-1) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    return QString(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace qv::test
