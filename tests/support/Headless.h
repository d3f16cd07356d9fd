#pragma once

#include "platform/forms/Application.h"

#include <memory>

namespace qv::test {

/// The viewer's application object on an off-screen desktop of 1600 x 1000, unless QT_QPA_PLATFORM names another.
std::unique_ptr<Application> HeadlessApplication(int& argc, char** argv);

/// The path of one of the project's executables.
QString BuiltProgram(const QString& name);

} // namespace qv::test
