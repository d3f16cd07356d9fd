#include "app/mdlQVView.h"
#include "program/Desktop.h"
#include "program/Viewer.h"
#include "support/Headless.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const QStringList kModules = {"qv_network.so", "qv_print.so", "qv_svg.so"};

/// 表示 → パドック詳細情報, the third entry from the bottom.
const QStringList kOpenPaddock = {"alt+v", "Up", "Up", "Up", "Return"};

// The sample's Sunday: its first race is on show at start.
const QString kFirstCard = "2019/12/08 中山 1R" + kMain;

/// The files in that folder that the process has loaded.
QStringList LoadedFrom(const Child& child, const QString& folder)
{
    QFile maps("/proc/" + QString::number(child.processId()) + "/maps");
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList files;
    for (const QString& line : QString::fromUtf8(maps.readAll()).split(u'\n')) {
        const QString file = line.section(u' ', 5, -1, QString::SectionSkipEmpty);
        if (file.startsWith(folder + '/') && !files.contains(file))
            files << file;
    }
    return files;
}

QStringList FromTheBuild(const Child& child)
{
    return LoadedFrom(child, QV_BUILD_DIR);
}

QStringList EntriesOf(const ProgramFolder& folder, const QString& text)
{
    return folder.Log().filter(text);
}

class Modules : public testing::Test {
protected:
    Modules()
    {
        // A member site where nothing answers, for a page fetch to be tried at all.
        folder.Write("QV.INI", "[QVMemo]\r\nEnabled=OFF\r\n[WEXO]\r\nMEMBER_SERVER=http://127.0.0.1:9\r\n");
    }

    /// A copy of the program in a folder of its own, with all of its modules beside it but one.
    QString CopyWithout(const QString& missing) const
    {
        QDir().mkdir("copy");
        for (const QString& file : QStringList{"QVView"} + kModules) {
            if (file != missing) {
                EXPECT_TRUE(QFile::copy(BuiltProgram(file), "copy/" + file)) << file.toStdString();
            }
        }
        return folder.Path("copy/QVView");
    }

    const ProgramFolder folder{Data::Sample};
    const Desktop desktop;
};

TEST_F(Modules, APaddockWindowWithoutItsModuleNamesTheFileOnceAndEndsItsWait)
{
    const Child viewer = desktop.Start(CopyWithout("qv_network.so"));
    ASSERT_TRUE(desktop.ShowsOnly({kFirstCard}));
    desktop.Press(kMain, kOpenPaddock);

    // The message says what the log says.
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kPaddock, kAppTitle}));
    const QString missing = folder.Path("copy/qv_network.so");
    ASSERT_THAT(EntriesOf(folder, missing), SizeIs(1));
    EXPECT_THAT(EntriesOf(folder, missing).first().toStdString(),
                AllOf(HasSubstr("\tLoadPaddockInfo\t53\t"), HasSubstr(missing.toStdString() + ": cannot open")));
    desktop.Press(kAppTitle, {"Return"});
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kPaddock}));

    // After F5 the window no longer says that it is waiting, and it alone tells what failed.
    desktop.Press(kPaddock, {"F5"});
    desktop.ClearClipboard();
    desktop.Press(kPaddock, {"ctrl+a", "ctrl+c"});
    EXPECT_TRUE(WaitFor([&] { return desktop.Clipboard().contains(missing); })) << desktop.Clipboard();
    EXPECT_TRUE(desktop.ShowsOnly({kMain, kPaddock}));
    EXPECT_THAT(EntriesOf(folder, missing), SizeIs(1));
    EXPECT_THAT(FromTheBuild(viewer), IsEmpty());
}

TEST_F(Modules, PrintingWithoutItsModuleNamesTheFileOnce)
{
    const Child viewer = desktop.Start(CopyWithout("qv_print.so"));
    ASSERT_TRUE(desktop.ShowsOnly({kFirstCard}));
    desktop.Press(kMain, {"ctrl+p"});

    ASSERT_TRUE(desktop.ShowsOnly({kMain, kAppTitle}));
    desktop.Press(kAppTitle, {"Return"});
    const QString missing = folder.Path("copy/qv_print.so");
    ASSERT_TRUE(WaitFor([&] { return EntriesOf(folder, missing).size() == 1; })) << folder.Log().join('\n');
    EXPECT_THAT(EntriesOf(folder, missing).first().toStdString(),
                AllOf(HasSubstr("\tmnuPrint_Click\t53\t"), HasSubstr(missing.toStdString() + ": cannot open")));

    // Each command is logged, and told once; the preview still shows the printout, on A4.
    desktop.Press(kMain, {"alt+f", "v"});
    EXPECT_TRUE(WaitFor([&] { return EntriesOf(folder, missing).size() == 2; })) << folder.Log().join('\n');
    EXPECT_TRUE(EntriesOf(folder, missing).last().contains("\tmnuPreview_Click\t"));
    EXPECT_TRUE(desktop.ShowsOnly({kMain, "印刷プレビュー"}));
    EXPECT_THAT(FromTheBuild(viewer), IsEmpty());
}

TEST_F(Modules, IconsWhoseModuleCannotLoadAreToldAtAScaleThatTheBuildDidNotDraw)
{
    // The module is there, but not the Qt library that it needs, of which alone the loader speaks.
    const QString program = CopyWithout("qv_svg.so");
    QFile built(BuiltProgram("qv_svg.so"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    QByteArray module = built.readAll();
    ASSERT_TRUE(module.contains("libQt6Svg.so.6"));
    QFile copied("copy/qv_svg.so");
    ASSERT_TRUE(copied.open(QIODevice::WriteOnly));
    copied.write(module.replace("libQt6Svg.so.6", "libQt6Sxg.so.6"));
    copied.close();

    qputenv("QT_SCALE_FACTOR", "1.25"); // the toolbar's icons at 20 pixels
    const auto unscaled = qScopeGuard([] { qunsetenv("QT_SCALE_FACTOR"); });
    const Desktop scaled;
    const Child viewer = scaled.Start(program);

    // Logged before the message waits for the user, who may never answer it.
    ASSERT_TRUE(scaled.ShowsOnly({kFirstCard, kAppTitle}));
    const QString missing = folder.Path("copy/qv_svg.so");
    ASSERT_THAT(EntriesOf(folder, missing), SizeIs(1)) << folder.Log().join('\n');
    EXPECT_THAT(EntriesOf(folder, missing).first().toStdString(),
                AllOf(HasSubstr("\tIcon\t53\t"), HasSubstr(missing.toStdString() + ": libQt6Sxg.so.6: cannot open")));
    scaled.Press(kAppTitle, {"Return"});
    EXPECT_TRUE(scaled.ShowsOnly({kFirstCard}));
    EXPECT_THAT(EntriesOf(folder, missing), SizeIs(1));
    EXPECT_THAT(FromTheBuild(viewer), IsEmpty());
}

TEST_F(Modules, TheInstalledProgramRunsWithItsModules)
{
    Child install(QV_CMAKE, {"--install", QV_BUILD_DIR, "--prefix", folder.Path("installed")});
    ASSERT_EQ(install.WaitForExit(), 0);
    Child sample(folder.Path("installed/bin/qv-sample"), {folder.Path("made"), "--empty"});
    EXPECT_EQ(sample.WaitForExit(), 0);
    EXPECT_TRUE(QFile::exists("made/QV.mdb"));

    const Child viewer = desktop.Start(folder.Path("installed/bin/QVView"));
    ASSERT_TRUE(desktop.ShowsOnly({kFirstCard}));

    desktop.Press(kMain, kOpenPaddock);
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kPaddock}));
    EXPECT_TRUE(WaitFor([&] { return !LoadedFrom(viewer, folder.Path("installed/lib")).isEmpty(); }));
    EXPECT_THAT(LoadedFrom(viewer, folder.Path("installed/lib")),
                ElementsAre(folder.Path("installed/lib/qv/qv_network.so")));
    EXPECT_THAT(FromTheBuild(viewer), IsEmpty());
    EXPECT_THAT(folder.Log(), SizeIs(1)) << folder.Log().join('\n');
}

} // namespace
} // namespace qv::test
