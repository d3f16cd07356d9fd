#pragma once

#include "app/mdlQVView.h"
#include "pastrace/frmQVViewKako.h"
#include "racecard/frmQVView.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"

#include <gmock/gmock.h>

// The main window on a program folder, and a race-card window used as a user would.
namespace qv::test {

/// The past-race window while it shows, or null.
frmQVViewKako* Past();

/// Picks the race in the three lists.
void ChooseRace(frmQVView& view, const RaceName& name);
void ChooseTab(CardWindow& window, const QString& caption);

// Row 0 is the header. The column is scrolled into view first.
void ClickCell(CardWindow& window, const QString& header, int row);
void DoubleClickCell(CardWindow& window, const QString& header, int row);
void RightClickCell(CardWindow& window, const QString& header, int row);

QStringList Headers(const CardWindow& window);
QStringList ColumnTexts(const CardWindow& window, const QString& header);

// Races for AddRace. The clock of a ProgramFolder stands on the day of the first two.
inline const RaceKey kRace1 = "06195201";
inline const RaceKey kRace2 = "06195202";
inline const RaceKey kPastRace = "05194905";
inline const RaceName kRace1Name = {"2019/12/08", "中山", "1"};
inline const RaceName kRace2Name = {"2019/12/08", "中山", "2"};

class MainWindowTest : public testing::Test {
protected:
    /// The memo window does not open by itself unless a test sets gMemoEnabled.
    explicit MainWindowTest(Data data = Data::Empty);

    /// A programme row and its runners. Runner 2 of race 06195201 is the horse "0619520102", named "ウマ0619520102",
    /// with "0619520102" as result key too.
    void AddRace(const RaceKey& key, int runners = 3, const QString& date = "20191208",
                 TableFamily family = TableFamily::T) const;
    void AddColumnSet(const QString& name, const std::vector<std::pair<QString, QString>>& columns) const;

    /// Starts the window, on its first race and tab.
    frmQVView& Open();
    frmQVView& Open(const RaceName& race, const QString& tab = "出馬表");

    /// Leaves a request as another program would.
    void WriteHandOver(const QByteArray& key) const;
    bool HandOverWaits() const;

    /// The same, and waits until the request has been taken.
    void HandOver(const RaceKey& key) const;

    /// Whether the log has an entry that holds this text.
    bool Logged(const QString& text) const;

    ProgramFolder folder;
    QPointer<frmQVView> view;
};

class SampleWindowTest : public MainWindowTest {
protected:
    SampleWindowTest() : MainWindowTest(Data::Sample) {}
};

} // namespace qv::test
