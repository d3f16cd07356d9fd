#pragma once

#include <QString>

namespace qv::test {

/// "03" for 3: a horse number as a combination writes it.
inline QString HorseText(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace qv::test
