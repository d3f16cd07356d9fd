#include "support/Headless.h"

#include "app/mdlQVView.h"

namespace qv::test {

std::unique_ptr<Application> HeadlessApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QV_SOURCE_DIR "/tests/support/desktop.json");
    // The off-screen platform remarks on every window that asks to be raised or sized.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    return std::make_unique<Application>(argc, argv, kAppTitle);
}

QString BuiltProgram(const QString& name)
{
    return QV_BUILD_DIR "/bin/" + name;
}

} // namespace qv::test
