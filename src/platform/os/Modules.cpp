#include "platform/os/Modules.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace qv {
namespace {

void* Open(const QString& path)
{
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

void* OpenModule(const QString& fileName, const QString& builtPath)
{
    void* module = Open(QCoreApplication::applicationDirPath() + "/" + fileName);
    return module ? module : Open(builtPath);
}

void* ModuleSymbol(void* module, const char* name)
{
    return module ? dlsym(module, name) : nullptr;
}

QString ModuleFailure()
{
    return QString::fromLocal8Bit(dlerror());
}

} // namespace qv
