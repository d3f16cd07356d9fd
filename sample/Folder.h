#pragma once

#include <QDate>
#include <QString>

namespace qv::sample {

struct Options {
    QDate today;
    int years = 0;
    bool empty = false;
};

/// Makes a program folder. An Error when it already holds a database; other files that are there stay as they are.
void MakeFolder(const QString& path, const Options& options);

} // namespace qv::sample
