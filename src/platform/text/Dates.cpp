/*
 * Turns dates and times into fixed-width keys and reads typed ones back. Reading goes through
 * ToDate, which looks only at what stands before the first space, so ToDateTime can hand it the
 * whole text.
 */
#include "platform/text/Dates.h"

#include "platform/Error.h"
#include "platform/text/Text.h"

namespace qv {

QString DateKey(QDate date)
{
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day());
}

QString TimeKey(QTime time)
{
    return QString::asprintf("%02d%02d", time.hour(), time.minute());
}

QString ShownDate(const QString& dateKey)
{
    return FormatText(dateKey, u"@@@@/@@/@@");
}

QDateTime ToDateTime(const QString& text)
{
    const QString plain = Trim(text);
    const QString clock = plain.section(u' ', 1);
    // No clock means midnight; one colon means that the seconds are left out.
    const QTime time =
        clock.isEmpty() ? QTime(0, 0) : QTime::fromString(clock, clock.count(u':') == 1 ? u"H:m" : u"H:m:s");
    if (!time.isValid())
        throw TypeMismatch();
    return {ToDate(plain), time};
}

QDate ToDate(const QString& text)
{
    const QStringList parts = Trim(text).section(u' ', 0, 0).replace(u'-', u'/').split(u'/');
    // A part that is no number reads as 0, which QDate takes for no year, month or day.
    const QDate date = parts.size() == 3 ? QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QDate();
    if (!date.isValid())
        throw TypeMismatch();
    return date;
}

} // namespace qv
