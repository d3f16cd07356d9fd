// saver PATH STEP: makes the saves of that path in the current directory, from that step on, until it is killed.
// It prints the number of each one that is done.

#include "app/mdlQVCommon.h"
#include "faults/Saves.h"
#include "platform/forms/MsgBox.h"
#include "platform/os/Process.h"
#include "support/Headless.h"

#include <QDir>

#include <algorithm>
#include <iostream>

#include <sys/file.h>

int main(int argc, char** argv)
{
    using namespace qv;

    const auto application = test::HeadlessApplication(argc, argv);
    gAppDir = QDir::currentPath() + '/';
    GetIniFile();
    InterceptMessages([](const Message& message) -> bool {
        std::cerr << message.text.toStdString() << '\n';
        EndProgram(EXIT_FAILURE);
    });

    // Programs started from here inherit standard input, so this lock lasts until the last of them has ended.
    if (!std::freopen("running", "a+", stdin) || ::flock(fileno(stdin), LOCK_SH) != 0)
        return EXIT_FAILURE;

    const auto path = std::ranges::find(test::SavePaths(), std::string_view(argv[1]), &test::SavePath::name);
    for (int step = std::stoi(argv[2]); path->save(step); ++step)
        std::cout << step << std::endl;
    return EXIT_FAILURE;
}
