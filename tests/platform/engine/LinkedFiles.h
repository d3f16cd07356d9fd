/*
 * Builds three linked databases anew for each test and offers short ways to open and query them.
 * The table Sリンク in main.mdb maps a table name to a file, which lets a statement on main.mdb name
 * sets or bets directly.
 */
#pragma once

#include "platform/engine/Errors.h"
#include "platform/engine/Workspace.h"
#include "support/OtherProgram.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gmock/gmock.h>

namespace qv::test {

/// main.mdb with the table horses, linked to sets in sets.mdb and to bets in a folder with an awkward name.
class LinkedFiles : public testing::Test {
protected:
    static constexpr char kBets[] = "データ 100%?#/bets.mdb";

    LinkedFiles()
    {
        QDir().mkpath(QFileInfo(kBets).path());
        workspace.CreateDatabase("sets.mdb").Execute("CREATE TABLE sets (name TEXT UNIQUE)");
        workspace.CreateDatabase(kBets).Execute("CREATE TABLE bets (pick TEXT)");
        // The links differ from the real names on purpose in letter case and in the backslash, so
        // both must be resolved before a file is found.
        workspace.CreateDatabase("main.mdb").ExecuteScript(R"(
            CREATE TABLE Sリンク (テーブル名 TEXT PRIMARY KEY, パス TEXT NOT NULL);
            INSERT INTO Sリンク VALUES ('sets', 'SETS.MDB'), ('bets', 'データ 100%?#\bets.mdb');
            CREATE TABLE horses (id INTEGER PRIMARY KEY, name VARCHAR(4), odds REAL, runs INTEGER DEFAULT 7);
            INSERT INTO horses VALUES (1, 'アオ', 85, 3), (2, NULL, 2.5, 3);)");
    }

    Database Open(const QString& name = "main.mdb") { return workspace.OpenDatabase(folder.Path(name)); }

    // Needs a query with at least one row, because reading a field without a current row throws.
    static QString First(const Database& database, const Sql& query) { return database.OpenRecordset(query)[0].Text(); }

    // The text is pasted in unquoted, so callers may also pass a join.
    static QString Count(const Database& database, const QString& table)
    {
        return First(database, "SELECT count(*) FROM " + table);
    }

    // Declared before workspace, so the folder exists first and is destroyed last, after the
    // workspace has let go of its files.
    TempFolder folder;
    Workspace workspace;
};

} // namespace qv::test
