#pragma once

#include <QString>

#include <span>

namespace qv::test {

inline const QString kSavedRace = "06195201";

/// One way in which the program stores the user's work, as a series of saves numbered from 1. Each changes what is
/// stored, most of them in several places at once.
struct SavePath {
    const char* name;
    bool inDatabase;

    /// False, or an Error, unless the user would take it as saved.
    bool (*save)(int step);

    /// Python that reads what is stored, and what it gives once that step is the last one saved.
    const char* reading;
    QString (*stored)(int step);
};

std::span<const SavePath> SavePaths();

/// The Python functions that the readings use.
extern const char kSaveReaders[];

} // namespace qv::test
