// saver PATH STEP: makes the saves of that path in the current directory, from that step on, until it is killed.
// It prints the number of each one that is done.

#include "faults/Saves.h"
#include "faults/child/ViewerChild.h"
#include "support/Headless.h"

#include <algorithm>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace qv;

    const auto application = test::HeadlessApplication(argc, argv);
    if (!test::StartAsViewer())
        return EXIT_FAILURE;

    const auto path = std::ranges::find(test::SavePaths(), std::string_view(argv[1]), &test::SavePath::name);
    for (int step = std::stoi(argv[2]); path->save(step); ++step)
        std::cout << step << std::endl;
    return EXIT_FAILURE;
}
