#include "card/Bands.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/ProgramStyle.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"
#include "tools/WatchDialog.h"
#include "tools/frmQVHarai.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

/// The desktop's theme tool and the file that it reads again whenever it is replaced.
QString DesktopSettings()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/qt6ct/qt6ct.conf";
}

void Replace(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    ASSERT_TRUE(file.commit());
}

/// What a person sees of a coloured box: its fill, and how its text stands out of it.
struct Seen {
    QColor fill;
    double contrast = 1;
};

/// `plain` is a point of the box that no text covers.
Seen Look(QWidget& box, QPoint plain)
{
    const QImage image = box.grab().toImage();
    Seen seen{image.pixelColor(plain)};
    const QRect inside = box.rect().adjusted(3, 3, -3, -3); // within the frame
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            seen.contrast = std::max(seen.contrast, Contrast(image.pixelColor(x, y), seen.fill));
    }
    return seen;
}

TEST(LiveDesktop, ColoursAndStyleFollowAChangeWhileTheWindowsShow)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") != "qt6ct")
        GTEST_SKIP() << "for a desktop whose theme tool is in use";
    const QString settings = DesktopSettings();
    QFile read(settings);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray before = read.readAll();
    read.close();

    const ProgramFolder folder;
    folder.Insert("T払戻情報データ", {{"レースキー", "06195211"}, {"単勝馬番１", "12"}, {"単勝払戻１", 1230}});
    CommentBand band;
    band.ShowHeaderLine("15:25発走 ３歳以上・オープン");
    band.resize(900, band.sizeHint().height());
    band.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&band));
    frmQVHarai::Open(TableFamily::T, "06195211", "2019/12/08 中山11R");
    QWidget* payouts = ShownWindow("frmQVHarai");
    ASSERT_TRUE(payouts);
    // A watched race whose label is blue on yellow, in its dialog.
    FieldRecord race;
    race.SetItem("チェック", "勝負");
    race.SetItem("ユーザメモ", "%FC{16711680}%BC{65535}%AD{20191201}%ED{20191202}");
    frmQVCheckRace watch(TableFamily::T, "06195211", race, {}, nullptr);
    watch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&watch));
    QWidget& label = *Find<QComboBox>(watch, "cmbCheck").lineEdit();

    // The header line's box, at its right end, past the text; each header of a bet type at its top left.
    QWidget& line = Find(band, "Shape1");
    const auto lineLook = [&] { return Look(line, {line.width() - 6, line.height() / 2}); };
    const std::pair<QString, Colour> headers[] = {{ArrayName("Label1", 0), 16761024},
                                                  {ArrayName("Label1", 1), 8421631},
                                                  {ArrayName("Label1", 2), 8454016},
                                                  {ArrayName("Label1", 7), 12640511}};
    const auto lookOk = [&](const char* when) {
        const Seen seen = lineLook();
        EXPECT_EQ(seen.fill.name(), "#ffffef") << when;
        EXPECT_GE(seen.contrast, kTextContrast) << when;
        for (const auto& [name, colour] : headers) {
            QWidget& header = Find(*payouts, name);
            const Seen seen = Look(header, {3, 3});
            EXPECT_EQ(seen.fill.name(), ToQColor(colour).name()) << name.toStdString() << ' ' << when;
            EXPECT_GE(seen.contrast, kTextContrast) << name.toStdString() << ' ' << when;
        }
        const QImage field = label.grab().toImage();
        EXPECT_EQ(field.pixelColor(field.width() - 3, field.height() / 2).name(), "#ffff00") << when;
        EXPECT_EQ(label.palette().color(QPalette::Text).name(), "#0000ff") << when;
    };
    lookOk("at first");
    // Each change is one of font, colours and style at once, from light to dark and back. The settings at hand are
    // the tool's own, or what a broken run left: the first change is to another style than the one that draws now.
    const auto restore = qScopeGuard([&] { Replace(settings, before); });
    const int points = QApplication::font().pointSize();
    const bool fusion = DrawingStyle(*QApplication::style()).inherits("QFusionStyle");
    const struct {
        bool dark;
        bool fusion;
        int points;
    } changes[] = {{false, !fusion, points + 3}, {true, fusion, points}, {false, !fusion, points + 3}};
    for (const auto& change : changes) {
        const QString colours =
            change.dark ? "custom_palette=true\ncolor_scheme_path=" + QFileInfo(settings).dir().filePath("dark.conf")
                        : "custom_palette=false";
        Replace(settings, QString("[Appearance]\n%1\nstyle=%2\n"
                                  "[Fonts]\ngeneral=\"Monapo,%3,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n")
                              .arg(colours, change.fusion ? "Fusion" : "Windows")
                              .arg(change.points)
                              .toUtf8());
        const QString when =
            QString("after the change to %1 %2 points").arg(change.dark ? "dark" : "light").arg(change.points);
        ASSERT_TRUE(WaitFor([&] { return QApplication::font().pointSize() == change.points; })) << qPrintable(when);
        QTest::qWait(50); // what the change set going

        EXPECT_EQ(QApplication::palette().color(QPalette::Window).name() == "#222020", change.dark) << qPrintable(when);
        const QStyle& drawing = DrawingStyle(*QApplication::style());
        EXPECT_EQ(drawing.inherits("QFusionStyle"), change.fusion) << drawing.metaObject()->className();
        lookOk(qPrintable(when));
    }
}

} // namespace
} // namespace qv::test
