#pragma once

#include "ext/SpreadHelper.h"
#include "grid/ColumnSets.h"
#include "platform/spread/Spread.h"

#include <functional>

class QPushButton;
class QTabBar;

// The two pages of the column-set editor. They show what they are given and report what the user asks for.
namespace qv {

/// The fields of one table page, each with its tick.
class FieldList : public QWidget {
public:
    FieldList(const std::function<void()>& pageChanged, const std::function<void(const SetColumn&)>& toggle);

    QString Page() const;

    /// All unticked.
    void Fill(const std::vector<SetColumn>& fields);
    void ShowTicks(const std::vector<SetColumn>& chosen);

private:
    SetColumn FieldAt(int row) const;

    QTabBar* tabViewOpt;
    Spread* sprKomoku1;
};

/// The columns of a set in their order, one of them selected. Rows count from 1.
class OrderList : public QWidget {
public:
    /// `move` is false when the column stays where it was.
    explicit OrderList(std::function<bool(int from, int to)> move);

    /// A column without a place is numbered by its row.
    void Fill(const std::vector<SetColumn>& columns, const QStringList& places);
    void Select(int row);

private:
    void Move(int step);

    std::function<bool(int, int)> move_;
    Spread* sprKomoku2;
    SpreadHelper SSKomoku;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
};

} // namespace qv
