#include "platform/os/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <map>
#include <set>
#include <utility>

#include <dlfcn.h>

namespace qv {
namespace {

struct Outcome {
    void* module = nullptr;
    QString failure; ///< What the loader said of each place, when none would do.
};

std::map<QString, Outcome> outcomes;
std::set<QString> told;

QString LoaderSays()
{
    const char* reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QString();
}

/// Never a folder that the build knows of: a copy of the program takes no other build's modules.
QStringList Places(const QString& fileName)
{
    const QString folder = QCoreApplication::applicationDirPath();
    return {folder + '/' + fileName, QDir::cleanPath(folder + '/' + kInstalledModules + '/' + fileName)};
}

Outcome Load(const QString& fileName)
{
    QStringList reasons;
    for (const QString& path : Places(fileName)) {
        if (void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return {module};
        // Of a library that the module needs, the loader names that library alone.
        const QString reason = LoaderSays();
        reasons << (reason.startsWith(path) ? reason : path + ": " + reason);
    }
    return {nullptr, reasons.join(u'\n')};
}

} // namespace

ModuleMissing::ModuleMissing(QString fileName, const QString& reasons)
    : Error(err::kFileNotFound, "ライブラリ " + fileName + " を読み込めません。\n" + reasons),
      fileName_(std::move(fileName))
{
}

void* ModuleSymbol(const QString& fileName, const char* name)
{
    const auto [place, firstUse] = outcomes.try_emplace(fileName);
    Outcome& outcome = place->second;
    if (firstUse)
        outcome = Load(fileName);
    QString failure = outcome.failure;
    if (outcome.module) {
        LoaderSays();
        if (void* symbol = dlsym(outcome.module, name))
            return symbol;
        failure = LoaderSays();
    }
    throw ModuleMissing(fileName, failure);
}

bool FirstTelling(const ModuleMissing& missing)
{
    return told.insert(missing.FileName()).second;
}

} // namespace qv
