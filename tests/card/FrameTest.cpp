/*
 * Drives the tab strip and the status bar on their own, by mouse clicks, removals and progress
 * steps, and checks the layout, the selection, the Click signal and what is visible.
 */
#include "card/StatusBar.h"
#include "card/TabStrip.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

#include <QTest>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(TabStrip, TabsNeitherOverlapNorMoveWhenSelected)
{
    TabStrip strip;
    // The captions run from one to seven characters plus a number, so the tabs differ in width and
    // no two share a name.
    for (int tab = 0; tab < 25; ++tab)
        strip.Add(QString(tab % 7 + 1, u'馬') + QString::number(tab));

    for (const int width : {200, 624, 1264, 4000}) {
        strip.resize(width, strip.heightForWidth(width));
        const QRect last = strip.TabRect(24);
        for (int tab = 0; tab < 25; ++tab) {
            EXPECT_TRUE(strip.rect().contains(strip.TabRect(tab)));
            // Clicks just inside the corner of the tab: a neighbour lying over it would be
            // selected instead.
            QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.TabRect(tab).topLeft() + QPoint(1, 1));
            EXPECT_EQ(strip.SelectedCaption(), strip.Captions()[tab]);
            EXPECT_EQ(strip.TabRect(24), last);
        }
    }
}

TEST(TabStrip, OnlyRemovingTheSelectedTabChangesTheSelection)
{
    TabStrip strip;
    for (const char* caption : {"a", "b", "c", "d"})
        strip.Add(caption);
    strip.Select(2);
    int clicks = 0;
    QObject::connect(&strip, &TabStrip::Click, [&] { ++clicks; });

    // Tabs on either side of c go, and a caption that does not exist is ignored; the selection
    // must follow c to its new place without a Click.
    for (const char* caption : {"b", "d", "none"})
        strip.Remove(caption);
    EXPECT_EQ(strip.SelectedCaption(), "c");
    EXPECT_EQ(clicks, 0);

    strip.Remove("c");
    EXPECT_EQ(strip.SelectedCaption(), "a");
    EXPECT_EQ(clicks, 1);
}

TEST(StatusBar, ProgressAppearsOnlyInTheCourseOfLongWork)
{
    StatusBar bar;
    const QWidget& progress = Find(bar, "prgbWait");
    bar.ShowProgress(true);
    bar.StartProgress(100);
    EXPECT_TRUE(progress.isHidden());

    // Steps are repeated because a single one need not show the bar; it appears only once the work
    // has lasted a while.
    EXPECT_TRUE(WaitFor([&] {
        bar.StepProgress();
        return !progress.isHidden();
    }));

    bar.ShowProgress(false);
    EXPECT_TRUE(progress.isHidden());
}

} // namespace
} // namespace qv::test
