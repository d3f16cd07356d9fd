#include "platform/os/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <set>
#include <utility>

#include <dlfcn.h>

namespace qv {
namespace {

struct Outcome {
    void* module = nullptr;
    QString cause;  ///< Of each place, in words of ours, when none would do.
    QString loader; ///< What the loader said of each, for the log.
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

/// Of a library that the module needs, the loader names that library alone, before its words.
QString CauseOf(const QString& path, const QString& reason)
{
    if (!QFileInfo::exists(path))
        return "ファイルがありません: " + path;
    if (!reason.startsWith(path))
        return "必要なライブラリ " + reason.section(u':', 0, 0) + " がないか、読み込めません: " + path;
    if (!QFileInfo(path).isReadable())
        return "アクセスする権限がありません: " + path;
    return "このプログラムのモジュールではありません: " + path;
}

Outcome Load(const QString& fileName)
{
    QStringList causes;
    QStringList reasons;
    for (const QString& path : Places(fileName)) {
        if (void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return {module};
        const QString reason = LoaderSays();
        causes << CauseOf(path, reason);
        reasons << (reason.startsWith(path) ? reason : path + ": " + reason);
    }
    return {nullptr, causes.join(u'\n'), reasons.join(u'\n')};
}

} // namespace

ModuleMissing::ModuleMissing(QString fileName, const QString& causes, QString loader)
    : Error(err::kFileNotFound, "ライブラリ " + fileName + " を読み込めません。\n" + causes),
      fileName_(std::move(fileName)), loader_(std::move(loader))
{
}

Error ModuleMissing::ForLog() const
{
    return {Number(), Description() + '\n' + loader_};
}

void* ModuleSymbol(const QString& fileName, const char* name)
{
    const auto [place, firstUse] = outcomes.try_emplace(fileName);
    Outcome& outcome = place->second;
    if (firstUse)
        outcome = Load(fileName);
    if (!outcome.module)
        throw ModuleMissing(fileName, outcome.cause, outcome.loader);
    LoaderSays();
    if (void* symbol = dlsym(outcome.module, name))
        return symbol;
    throw ModuleMissing(fileName, "このプログラムのモジュールではありません (" + QString(name) + " がありません)",
                        LoaderSays());
}

bool FirstTelling(const ModuleMissing& missing)
{
    return told.insert(missing.FileName()).second;
}

} // namespace qv
