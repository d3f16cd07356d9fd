#pragma once

#include "platform/Error.h"

// The engine's error numbers.
namespace qv::err {

constexpr int kAbandoned = 93;
constexpr int kNoCurrentRow = 3021;
constexpr int kDatabaseMissing = 3024;
constexpr int kInvalidPath = 3044;
constexpr int kFileInUse = 3045;
constexpr int kLocked = 3050;
constexpr int kTooManyUsers = 3239;
constexpr int kNoSuchField = 3265;
constexpr int kUnrecognised = 3343;
constexpr int kOpenElsewhere = 3356;
constexpr int kHeldByAnother = 3734;

} // namespace qv::err
