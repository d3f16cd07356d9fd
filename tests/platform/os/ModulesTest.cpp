/*
 * Tries to load three modules that fail in different ways: one that does not exist, one that is no
 * library at all, and a real library without the function asked for. Each must throw ModuleMissing
 * with a Japanese text for the user and a longer one for the log.
 */
#include "platform/os/Modules.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

/// The user reads why a module would not load in words of ours; the loader's own go to the log.
TEST(Modules, AModuleThatWillNotLoadIsToldInWordsOfOurs)
{
    const QString beside = QCoreApplication::applicationDirPath() + '/';
    // An earlier run that broke off may have left these behind, and QFile::link fails if its name
    // is taken.
    QFile::remove(beside + "qv-test-no-module.so");
    QFile::remove(beside + "qv-test-maths.so");
    {
        QFile garbage(beside + "qv-test-no-module.so");
        // The file closes at the end of this block, so all its bytes are written before the loader
        // sees it.
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly) && garbage.write(QByteArray(4096, 'x')) == 4096);
    }
    ASSERT_TRUE(QFile::link("/lib/x86_64-linux-gnu/libm.so.6", beside + "qv-test-maths.so"));
    const struct {
        const char* file;
        const char* function;
        const char* cause;
    } cases[] = {
        {"qv-test-nowhere.so", "f", "ファイルがありません: "},
        {"qv-test-no-module.so", "f", "このプログラムのモジュールではありません: "},
        {"qv-test-maths.so", "qv_no_such_function",
         "このプログラムのモジュールではありません (qv_no_such_function がありません)"},
    };
    for (const auto& test : cases) {
        try {
            ModuleSymbol(test.file, test.function);
            ADD_FAILURE() << test.file;
        } catch (const ModuleMissing& missing) {
            const std::string told = missing.Description().toStdString();
            EXPECT_THAT(told, testing::StartsWith("ライブラリ " + std::string(test.file) + " を読み込めません。\n"));
            EXPECT_THAT(told, testing::HasSubstr(test.cause));
            // Two Latin words in a row, the first of three letters or more, would be a phrase of
            // the system's own. File and function names stand alone and do not match.
            EXPECT_FALSE(missing.Description().contains(QRegularExpression("[A-Za-z]{3,} [a-z]{2,}"))) << told;
            EXPECT_GT(missing.ForLog().Description().size(), missing.Description().size() + 1) << test.file;
        }
    }
    QFile::remove(beside + "qv-test-no-module.so");
    QFile::remove(beside + "qv-test-maths.so");
}

} // namespace
} // namespace qv::test
