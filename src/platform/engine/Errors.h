/*
 * Numbers the engine's failures, so that callers can tell them apart without reading the text.
 * Different causes may share one number: kBadStatement covers SQL that SQLite refuses, text that
 * is not exactly one statement, and a wrong count of values.
 */
#pragma once

#include "platform/Error.h"

// The engine's error numbers.
namespace qv::err {

constexpr int kAbandoned = 93;
constexpr int kNotEditing = 3020;
constexpr int kNoCurrentRow = 3021;
constexpr int kRowRefused = 3022;
constexpr int kDatabaseMissing = 3024;
constexpr int kReadOnly = 3027;
constexpr int kNoTransaction = 3034;
constexpr int kDisk = 3043;
constexpr int kInvalidPath = 3044;
constexpr int kFileInUse = 3045;
constexpr int kLocked = 3050;
constexpr int kCannotOpen = 3051;
constexpr int kBadStatement = 3075;
constexpr int kNoSuchTable = 3078;
constexpr int kTooLong = 3163;
constexpr int kRowChanged = 3197;
constexpr int kDatabaseExists = 3204;
constexpr int kTooManyUsers = 3239;
constexpr int kNotInTransaction = 3246;
constexpr int kNoSuchField = 3265;
constexpr int kUnrecognised = 3343;
constexpr int kOpenElsewhere = 3356;
constexpr int kHeldByAnother = 3734;

} // namespace qv::err
