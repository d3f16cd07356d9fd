/*
 * Fills a program folder and works the race-card windows as a user would, on behalf of the tests.
 * The free functions find a list, tab or column by its visible text and then select or click it;
 * the fixture's members write rows and request files into the folder and open the window. Rows and
 * column sets have to be in place before Open if the first load is to show them. The fixture's
 * view pointer follows the window opened last and turns null once that window is destroyed.
 */
#include "racecard/MainWindow.h"

#include "support/Grid.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

namespace qv::test {
namespace {

// Columns count from 1, so 0 means not found. The throw ends the test at a misspelt header instead
// of letting it click some other cell.
int ColumnOf(const CardWindow& window, const QString& header)
{
    if (const int col = GetColByCaption(window.sprData.Cells(), header))
        return col;
    throw std::runtime_error("no column headed " + header.toStdString());
}

} // namespace

frmQVViewKako* Past()
{
    return dynamic_cast<frmQVViewKako*>(ShownWindow("frmQVViewKako"));
}

void ChooseRace(frmQVView& view, const RaceName& name)
{
    Find<QComboBox>(view, "cmbDate").setCurrentText(name.date);
    Find<QComboBox>(view, "cmbJomei").setCurrentText(name.venue);
    Find<QComboBox>(view, "cmbRace").setCurrentText(name.race);
    // Reads the choice back from the window, so a race the lists did not take fails here. The
    // assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(view.Selection().Title(), name.Title());
}

void ChooseTab(CardWindow& window, const QString& caption)
{
    const int index = int(window.tabView.Captions().indexOf(caption));
    ASSERT_GE(index, 0) << "no tab " << caption;
    QTest::mouseClick(&window.tabView, Qt::LeftButton, {}, window.tabView.TabRect(index).center());
}

void ClickCell(CardWindow& window, const QString& header, int row)
{
    ClickCell(window.sprData, ColumnOf(window, header), row);
}

void DoubleClickCell(CardWindow& window, const QString& header, int row)
{
    DoubleClickCell(window.sprData, ColumnOf(window, header), row);
}

void RightClickCell(CardWindow& window, const QString& header, int row)
{
    RightClickCell(window.sprData, ColumnOf(window, header), row);
}

QStringList Headers(const CardWindow& window)
{
    QStringList headers;
    for (int col = 1; col <= window.sprData.Cells().MaxCols(); ++col)
        headers << window.sprData.Cells().GetText(col, 0);
    return headers;
}

QStringList ColumnTexts(const CardWindow& window, const QString& header)
{
    QStringList texts;
    // The header is looked up inside the loop, so a card without rows gives an empty list even for
    // a header it lacks.
    for (int row = 1; row <= window.sprData.Cells().MaxRows(); ++row)
        texts << window.sprData.Cells().GetText(ColumnOf(window, header), row);
    return texts;
}

MainWindowTest::MainWindowTest(Data data) : folder(data)
{
    // The flag is global. Setting it for each test keeps one that turned it on from affecting the
    // next.
    gMemoEnabled = false;
}

void MainWindowTest::AddRace(const RaceKey& key, int runners, const QString& date, TableFamily family) const
{
    folder.Insert(FamilyTable(family, "番組データ"),
                  {{"レースキー", key}, {"年月日", date}, {"発走時間", "1010"}, {"開催区分", "1"}, {"頭数", runners}});
    // Race 06195201 with 3 runners gets the horses 0619520101 to 0619520103. Brackets run from 1
    // to 8 and start over, so runner 9 is in bracket 1 again. The horse rows go to the T table for
    // both families.
    for (int runner = 1; runner <= runners; ++runner) {
        const QString number = QString::number(runner).rightJustified(2, u'0');
        const QString horse = key + number;
        folder.Insert("T馬基本データ", {{"血統登録番号", horse}, {"馬名", "ウマ" + horse}, {"生年月日", "20160401"}});
        folder.Insert(FamilyTable(family, "競走馬データ"), {{"レースキー", key},
                                                            {"馬番", number},
                                                            {"枠番", (runner - 1) % 8 + 1},
                                                            {"血統登録番号", horse},
                                                            {"競走成績キー", horse}});
    }
}

void MainWindowTest::AddColumnSet(const QString& name, const std::vector<std::pair<QString, QString>>& columns) const
{
    int place = 0;
    for (const auto& [table, field] : columns)
        folder.Insert("表示項目設定",
                      {{"設定名", name}, {"表示順", ++place}, {"テーブル名", table}, {"項目名", field}});
}

frmQVView& MainWindowTest::Open()
{
    view = &frmQVView::Open();
    return *view;
}

frmQVView& MainWindowTest::Open(const RaceName& race, const QString& tab)
{
    ChooseRace(Open(), race);
    ChooseTab(*view, tab);
    return *view;
}

void MainWindowTest::WriteHandOver(const QByteArray& key) const
{
    folder.Write("QVView.ini", "[QVView]\r\nRACE_KEY=" + key + "\r\n");
}

bool MainWindowTest::HandOverWaits() const
{
    return QFile::exists(folder.Path("QVView.ini"));
}

// Needs an open window whose timer runs, since the timer takes the request; with timView stopped
// the wait fails.
void MainWindowTest::HandOver(const RaceKey& key) const
{
    WriteHandOver(key.toLatin1());
    ASSERT_TRUE(WaitFor([this] { return !HandOverWaits(); }));
}

bool MainWindowTest::Logged(const QString& text) const
{
    return !folder.Log().filter(text).isEmpty();
}

} // namespace qv::test
