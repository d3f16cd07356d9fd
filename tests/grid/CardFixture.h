#pragma once

#include "app/CardForm.h"
#include "platform/spread/Spread.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace qv::test {

/// A grid in the least of race-card windows, which is the current one.
class CardFixture : public testing::Test, public CardForm {
protected:
    static constexpr const char* kRace = "06195211";

    explicit CardFixture(Data data = Data::Empty);

    /// Binds the query's rows and renders them, as a card rebuild does.
    void Render(const Sql& query, bool hideAfter = true);

    /// The same for rows given by value.
    void Render(const QStringList& headers, const std::vector<std::vector<Value>>& rows);

    QStringList Headers() const;
    QStringList Texts(const QString& header) const;

    /// Each cell's text and, after " |", all that is not plain about it and its column:
    /// "1 | 2U integer right bold white on-red".
    QStringList Looks(const QString& header) const;
    QStringList Looks(int col) const;

    QString Name() const override { return name; }
    QWidget& Window() override { return grid; }
    void SetStatus(const QString&) override {}
    void ShowProgress(bool) override {}
    void StartProgress(int steps) override { stepsToGo = steps; }
    void StepProgress() override { --stepsToGo; }

    ProgramFolder folder;
    Spread grid;
    QString name = "frmQVView";
    int stepsToGo = -1;
};

} // namespace qv::test
