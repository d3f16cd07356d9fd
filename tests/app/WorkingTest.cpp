/*
 * Checks that Working sets a status text, disables the form and overrides the cursor while it
 * lives, and undoes this when an exception destroys it or its window has gone first.
 */
#include "app/CardForm.h"

#include "app/Guard.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

struct Card final : QWidget, CardForm {
    QString Name() const override { return "card"; }
    QWidget& Window() override { return *this; }
    void SetStatus(const QString& text) override { status = text; }
    void ShowProgress(bool visible) override { progress = visible; }
    void StartProgress(int) override {}
    void StepProgress() override {}

    QString status;
    // Starts as true, so the false expected later can only come from ShowProgress.
    bool progress = true;
};

TEST(Working, AFailureGivesTheWindowBack)
{
    const ProgramFolder folder(Data::None);
    Card card;

    EXPECT_FALSE(Guard("Test", [&] {
        const Working working(card, "検索中です。");
        EXPECT_EQ(card.status, "検索中です。");
        EXPECT_FALSE(IsEnabled(card));
        EXPECT_TRUE(QApplication::overrideCursor());
        throw std::bad_alloc();
    }));

    EXPECT_EQ(card.status, "");
    EXPECT_FALSE(card.progress);
    EXPECT_TRUE(IsEnabled(card));
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_EQ(folder.Log().size(), 1);
}

TEST(Working, OutlivesItsWindow)
{
    auto card = std::make_unique<Card>();
    {
        const Working working(*card, "検索中です。");
        // The form dies before working does, whose destructor must then leave the form alone and
        // still restore the cursor.
        card.reset();
    }
    EXPECT_FALSE(QApplication::overrideCursor());
}

} // namespace
} // namespace qv::test
