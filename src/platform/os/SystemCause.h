#pragma once

#include <QString>

namespace qv {

/// What a system error number is to the user, in words of ours: the system's own may be English or left out.
QString SystemCause(int errorNumber);

/// True for the numbers of a write that found no room: a full disk, a quota used up or a file at the size that the
/// system allows it.
bool FoundNoRoom(int errorNumber);

} // namespace qv
