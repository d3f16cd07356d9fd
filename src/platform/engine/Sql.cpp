#include "platform/engine/Sql.h"

namespace qv {

QString QuoteName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', "\"\"") + u'"';
}

} // namespace qv
