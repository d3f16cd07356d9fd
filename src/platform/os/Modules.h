#pragma once

#include "platform/Error.h"

#include <QString>

// The program's own modules: libraries that it loads when they are first needed, so that the start does without the
// libraries that they link. They lie beside the program, or, installed, in the module folder beside its bin folder.
namespace qv {

/// The place of the installed modules, from the program's folder.
inline constexpr char kInstalledModules[] = "../lib/qv";

/// A module that could not be loaded, or that lacks a function. Its description names the module's file, every place
/// where it was sought and the cause at each, in words of ours; what the loader said goes to the log alone.
class ModuleMissing : public Error {
public:
    ModuleMissing(QString fileName, const QString& causes, QString loader);

    const QString& FileName() const { return fileName_; }
    /// With the loader's own words.
    Error ForLog() const;

private:
    QString fileName_;
    QString loader_;
};

/// The function of that name in the module `fileName`. The module is loaded at the first call and stays loaded until
/// the program ends; a module that failed to load is not tried again. Raises ModuleMissing, at every call, when there
/// is no such function to be had.
void* ModuleSymbol(const QString& fileName, const char* name);

/// True the first time that it is asked of a module in a run: a window tells the user of a missing module once.
bool FirstTelling(const ModuleMissing& missing);

template <typename Function>
Function ModuleFunction(const QString& fileName, const char* name)
{
    return reinterpret_cast<Function>(ModuleSymbol(fileName, name));
}

} // namespace qv
