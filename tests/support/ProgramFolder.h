#pragma once

#include "platform/engine/Sql.h"
#include "platform/forms/MsgBox.h"
#include "support/TempFolder.h"

#include <QStringList>

namespace qv::test {

enum class Data {
    None,   ///< No files at all.
    Empty,  ///< All tables, and the rows of the code tables.
    Sample, ///< The default sample of 2019/12/08.
};

/// A program folder as the viewer finds itself after start-up: the configuration read, the clock stopped at noon on
/// 2019/12/08, message boxes recorded. Every window left open is deleted with it.
class ProgramFolder : public TempFolder {
public:
    explicit ProgramFolder(Data data = Data::Empty);
    ~ProgramFolder();

    // The main database
    void Execute(const Sql& statement) const;
    void Insert(const QString& table, const std::vector<std::pair<QString, Value>>& row) const;

    /// One text for each row: its values joined by "|", with "NULL" for a missing one.
    QStringList Rows(const Sql& query) const;

    /// The lines of the log.
    QStringList Log() const;

    std::vector<Message> messages; ///< The message boxes shown so far.
    bool answerYes = false;        ///< What the user says to a question.
};

} // namespace qv::test
