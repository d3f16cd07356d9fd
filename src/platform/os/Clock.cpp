/*
 * Tells the local time from the system clock, or from a fixed moment while one is set.
 */
#include "platform/os/Clock.h"

namespace qv {
namespace {

std::optional<QDateTime> fixedMoment;

} // namespace

QDateTime Now()
{
    return fixedMoment ? *fixedMoment : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

void FixClock(std::optional<QDateTime> moment)
{
    fixedMoment = std::move(moment);
}

} // namespace qv
