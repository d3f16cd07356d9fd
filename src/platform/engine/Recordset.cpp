/*
 * Walks the rows of a result held in memory and writes changes through its database. AddNew or
 * Edit enters a writing mode, Set collects converted values, and Update makes one statement of
 * them, whose RETURNING row goes into the result. Moving or CancelUpdate drops what was collected.
 * Mode and pending values sit in the shared State, so an edit begun on one copy is seen by the
 * others. Rows lie end to end in one vector: with 3 fields, row 2 starts at value 6.
 */
#include "platform/engine/Recordset.h"

#include "platform/engine/Database.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Statement.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <span>

namespace qv {
namespace {

enum class Mode { Reading, Adding, Editing };

/// The values given to a row, by field index.
using Changes = std::map<int, Value>;

/// The table from which all stored fields come; empty when there is none or more than one.
QString SingleTable(const std::vector<Field>& fields)
{
    QString table;
    for (const Field& field : fields) {
        // Computed columns are passed over: sources "", T, "", T give T, while T, U give nothing.
        if (table.isEmpty())
            table = field.sourceTable;
        else if (!field.sourceTable.isEmpty() && field.sourceTable != table)
            return {};
    }
    return table;
}

/// Has a statement give back its row as stored, defaults included.
QString Returning(const std::vector<Field>& fields)
{
    QStringList names;
    // NULL holds the place of a computed column, so that the returned row has the width and order
    // of the result's rows.
    for (const Field& field : fields)
        names << (field.sourceField.isEmpty() ? "NULL" : QuoteName(field.sourceField));
    return " RETURNING " + names.join(u',');
}

// Only fields that were set are named, which leaves the others to the table's defaults. The map
// yields names and values in the same order.
Sql InsertStatement(const std::vector<Field>& fields, const Changes& changes)
{
    QStringList names;
    std::vector<Value> values;
    for (const auto& [index, value] : changes) {
        names << fields[index].sourceField;
        values.push_back(value);
    }
    return {InsertText(SingleTable(fields), names) + Returning(fields), std::move(values)};
}

// With fields a and b of T and a new b, the text is UPDATE "T" SET "b" = ?1 WHERE "a" IS ?2 AND
// "b" IS ?3 AND (SELECT count(*) ... the same WHERE) = 1. Numbered places let the tests stand
// twice while their values are bound once. IS, unlike =, matches null with null. Two identical
// rows count 2, and neither is changed.
Sql UpdateStatement(const std::vector<Field>& fields, const Changes& changes, std::span<const Value> row)
{
    const QString table = QuoteName(SingleTable(fields));
    Sql update("UPDATE " + table);
    const auto bind = [&](const Field& field, const char* sign, const Value& value) {
        update.values.push_back(value);
        return QuoteName(field.sourceField) + sign + "?" + QString::number(update.values.size());
    };
    QStringList assignments;
    for (const auto& [index, value] : changes)
        assignments << bind(fields[index], " = ", value);
    QStringList tests;
    for (size_t index = 0; index < fields.size(); ++index) {
        if (!fields[index].sourceField.isEmpty())
            tests << bind(fields[index], " IS ", row[index]);
    }
    const QString where = " WHERE " + tests.join(" AND ");
    update.text += " SET " + assignments.join(u',') + where + " AND (SELECT count(*) FROM " + table + where + ") = 1";
    update.text += Returning(fields);
    return update;
}

} // namespace

struct Recordset::State {
    Result result;
    Database database;
    int row = 0;
    Mode mode = Mode::Reading;
    Changes changes;

    std::span<Value> CurrentRow()
    {
        const size_t width = result.fields->size();
        // Covers an empty result and a position past the last row. Without fields the width is 0,
        // and 0 >= 0 is refused as well.
        if (row * width >= result.values.size())
            throw Error(err::kNoCurrentRow, "カレントレコードがありません。");
        return std::span(result.values).subspan(row * width, width);
    }

    // Each change of mode passes here and drops the pending values, so that none of them reaches
    // another row. A refusal comes first and leaves everything as it was.
    void Enter(Mode next)
    {
        if (next != Mode::Reading && !database)
            throw Error(err::kReadOnly, "このレコードセットは更新できません。");
        mode = next;
        changes.clear();
    }

    void RequireWriting() const
    {
        if (mode == Mode::Reading)
            throw Error(err::kNotEditing, "レコードの追加も編集も開始されていません。");
    }
};

Recordset::Recordset(Result result, const Database& database) : state_(std::make_shared<State>())
{
    // Fields from two tables, or from none, leave the recordset read-only even if a database was
    // given. The test must precede the move below, which takes the fields away.
    if (database && !SingleTable(*result.fields).isEmpty())
        state_->database = database;
    state_->result = std::move(result);
}

Recordset::State& Recordset::Opened() const
{
    if (!state_)
        throw Error(err::kNotSet, "レコードセットが開かれていません。");
    return *state_;
}

const std::vector<Field>& Recordset::Fields() const
{
    return *Opened().result.fields;
}

std::optional<int> Recordset::FieldIndex(QStringView name) const
{
    const std::vector<Field>& fields = Fields();
    const auto found = std::ranges::find_if(fields, [name](const Field& field) {
        return field.name.size() == name.size() && name.compare(field.name, Qt::CaseInsensitive) == 0;
    });
    return found != fields.end() ? std::optional(static_cast<int>(found - fields.begin())) : std::nullopt;
}

int Recordset::RequireField(const QString& name) const
{
    if (const auto index = FieldIndex(name))
        return *index;
    throw Error(err::kNoSuchField, "フィールドが見つかりません。: " + name);
}

int Recordset::RecordCount() const
{
    return Fields().empty() ? 0 : static_cast<int>(state_->result.values.size() / Fields().size());
}

bool Recordset::Eof() const
{
    return Opened().row >= RecordCount();
}

void Recordset::MoveFirst()
{
    Opened().Enter(Mode::Reading);
    state_->row = 0;
}

void Recordset::MoveNext()
{
    // Called only for its Error: the position can reach RecordCount, where Eof is true, but never
    // pass it.
    Opened().CurrentRow();
    state_->Enter(Mode::Reading);
    ++state_->row;
}

const Value& Recordset::operator[](int index) const
{
    if (index < 0 || index >= std::ssize(Fields()))
        throw Error(err::kNoSuchField, "フィールドが見つかりません。: " + QString::number(index));
    // A pending value hides the stored one, in its converted form. In a new row a field not yet
    // set reads as null, even if the table has a default for it.
    if (const auto changed = state_->changes.find(index); changed != state_->changes.end())
        return changed->second;
    static const Value kNull;
    return state_->mode == Mode::Adding ? kNull : state_->CurrentRow()[index];
}

void Recordset::AddNew()
{
    Opened().Enter(Mode::Adding);
}

void Recordset::Edit()
{
    Opened().CurrentRow();
    state_->Enter(Mode::Editing);
}

void Recordset::Set(const QString& name, const Value& value)
{
    const int index = RequireField(name);
    const Field& field = Fields()[index];
    state_->RequireWriting();
    if (field.sourceField.isEmpty())
        throw Error(err::kReadOnly, "このフィールドは更新できません。: " + name);
    // Stored may throw; it runs before the insertion, so a value set earlier for this field
    // survives.
    state_->changes.insert_or_assign(index, field.Stored(value));
}

// An Error on the way leaves mode and pending values in place, and the caller can try again or
// cancel. An edit without changes runs no statement.
void Recordset::Update()
{
    State& state = Opened();
    state.RequireWriting();
    if (state.mode == Mode::Adding) {
        const Result added = state.database.Run(InsertStatement(Fields(), state.changes), kLockWait);
        if (added.values.empty())
            throw Error(err::kRowRefused, "レコードは追加されませんでした。");
        // Must come before the insertion, while Eof still speaks of the old rows. At the end of 3
        // rows, 3 becomes 4 and stays at the end of 4; elsewhere the current row remains.
        state.row += Eof() ? 1 : 0;
        state.result.values.insert(state.result.values.end(), added.values.begin(), added.values.end());
    } else if (!state.changes.empty()) {
        const std::span<Value> row = state.CurrentRow();
        const Result edited = state.database.Run(UpdateStatement(Fields(), state.changes, row), kLockWait);
        // No row comes back when the values read no longer match exactly one row.
        if (edited.values.size() != row.size())
            throw Error(err::kRowChanged, "レコードが他で変更されたか、一つに特定できません。");
        std::ranges::copy(edited.values, row.begin());
    }
    state.Enter(Mode::Reading);
}

void Recordset::CancelUpdate()
{
    Opened().Enter(Mode::Reading);
}

} // namespace qv
