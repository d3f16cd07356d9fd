/*
 * Puts the process-wide state that the viewer's code reads into a known condition, and clears it
 * again afterwards. The base class has already made a fresh folder current when the constructor
 * copies the fixture into it; the settings are read last, once those files are in place. The query
 * helpers ask the default workspace for the main database on each call.
 */
#include "support/ProgramFolder.h"

#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "platform/engine/Workspace.h"
#include "platform/forms/Form.h"
#include "platform/os/Clock.h"

#include <QApplication>

#include <filesystem>

namespace qv::test {
namespace {

Database MainDatabase()
{
    return DefaultWorkspace().OpenDatabase(gQVDB);
}

void DeleteWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Deleting one form may destroy another in the list. A QPointer turns null when that happens,
    // and deleting null does nothing, so no form is deleted twice. Windows that are not a Form
    // stay.
    for (const QPointer<QWidget>& window : QList<QPointer<QWidget>>(windows.begin(), windows.end()))
        delete qobject_cast<Form*>(window.data());
}

} // namespace

ProgramFolder::ProgramFolder(Data data)
{
    if (data != Data::None) {
        const std::string fixture = data == Data::Empty ? "empty" : "sample";
        std::filesystem::copy(QV_BUILD_DIR "/fixtures/" + fixture, Path().toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    FixClock(QDateTime({2019, 12, 8}, {12, 0}));
    InterceptMessages([this](const Message& message) {
        messages.push_back(message);
        return answerYes;
    });

    gAppDir = Path();
    gViewState = {};
    gMainUnload = false;
    gCheckRaceForeColor = gCheckRaceBackColor = gCheckUmaForeColor = gCheckUmaBackColor = 0;
    GetIniFile();
    ReadMemoOption();
}

ProgramFolder::~ProgramFolder()
{
    // The windows go first, so whatever they do on their way out still meets the stopped clock and
    // the message recorder.
    DeleteWindows();
    gCurForm = nullptr;
    // The handler captured this object's address and must not outlive it.
    InterceptMessages({});
    FixClock(std::nullopt);
}

void ProgramFolder::Execute(const Sql& statement) const
{
    MainDatabase().Execute(statement);
}

void ProgramFolder::Insert(const QString& table, const std::vector<std::pair<QString, Value>>& row) const
{
    QStringList names;
    std::vector<Value> values;
    for (const auto& [name, value] : row) {
        names += name;
        values.push_back(value);
    }
    Execute({InsertText(table, names), values});
}

QStringList ProgramFolder::Rows(const Sql& query) const
{
    QStringList rows;
    for (Recordset records = MainDatabase().OpenRecordset(query); !records.Eof(); records.MoveNext()) {
        QStringList values;
        for (int i = 0; i < std::ssize(records.Fields()); ++i)
            values += records[i].IsNull() ? "NULL" : records[i].Text();
        // A row of 4 and a missing value becomes "4|NULL", which a stored text "NULL" would give
        // as well.
        rows += values.join(u'|');
    }
    return rows;
}

QStringList ProgramFolder::Log() const
{
    return QString::fromUtf8(Read("QV.log")).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace qv::test
