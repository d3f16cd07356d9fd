#pragma once

#include <QString>

// The program's own modules: libraries beside it that it loads when they are first needed, so that the start does
// without the libraries that they link.
namespace qv {

/// The module `fileName` beside the program, or else where the build made it (`builtPath`), with all its symbols
/// bound. It stays loaded until the program ends. Null when neither loads; `ModuleFailure` then tells why.
void* OpenModule(const QString& fileName, const QString& builtPath);

/// The address of that name in a module that OpenModule gave; null when it has none, or for a null module.
void* ModuleSymbol(void* module, const char* name);

template <typename Function>
Function ModuleFunction(void* module, const char* name)
{
    return reinterpret_cast<Function>(ModuleSymbol(module, name));
}

/// What the loader said of the last failure, "" when it said nothing.
QString ModuleFailure();

} // namespace qv
