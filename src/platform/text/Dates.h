#pragma once

#include <QDateTime>
#include <QString>

namespace qv {

/// "20191208": how dates are stored, and the name of a day's files.
QString DateKey(QDate date);

/// "1545": how start times are stored.
QString TimeKey(QTime time);

/// "2019/12/08" from "20191208". The empty text stays empty.
QString ShownDate(const QString& dateKey);

/// Reads "2019/12/08" or "2019-12-08", with or without a time ("15:45", "15:45:30") after it.
/// Any other text is a type mismatch.
QDateTime ToDateTime(const QString& text);
QDate ToDate(const QString& text);

} // namespace qv
