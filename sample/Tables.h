#pragma once

#include "Racing.h"

#include "platform/engine/Database.h"

#include <QHash>

#include <deque>
#include <string_view>

namespace qv::sample {

/// One value of a row. In the column's name "#", "##" or "＃" stands for `index` in digits of that form.
struct Cell {
    std::string_view column;
    Value value;
    int index = 0;
};

using Row = std::vector<Cell>;

Row operator+(Row left, Row right);

/// Appends rows to the tables of a database. All rows of one table must name the same columns in the same order.
class Tables {
public:
    explicit Tables(Database database) : database_(std::move(database)) {}

    void Insert(const QString& table, Row row);

private:
    Database database_;
    QHash<QString, QString> statements_;
};

// Masters.cpp
void WriteHorses(Tables& tables, const std::deque<Horse>& horses);
void WritePeople(Tables& tables, QDate today);

// Cards.cpp: programme, runners, training and race-day data. `family` is "T" or "D".
void WriteCard(Tables& tables, const QString& family, const Race& race);

// Results.cpp
void WriteResult(Tables& tables, const QString& family, const Race& race);

// Pools.cpp
void WriteOdds(Tables& tables, const Race& race);
Row PayoutRow(const Race& race);

// Records.cpp: the records of the runners from `firstDay` on.
void WriteRecords(Tables& tables, const std::deque<Race>& races, QDate firstDay);

} // namespace qv::sample
