// handover [--installed] RACE...: in the current directory, hands over two bets on each race as OK in 印より投票 does,
// one race after another, into temp/; with --installed into the folder that the viewer itself takes. It prints "ready",
// then each race and what its hand-over gave: Started, NoAddin, Failed, Undecided or NotStored.

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "faults/child/ViewerChild.h"
#include "support/Headless.h"
#include "tools/MarkBets.h"
#include "tools/mdlQVtoKaime.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace qv;

    const auto application = test::HeadlessApplication(argc, argv);
    if (!test::StartAsViewer())
        return EXIT_FAILURE;
    std::cout << "ready" << std::endl;

    const char* results[] = {"Started", "NoAddin", "Failed", "Undecided"};
    const bool installed = argc > 1 && argv[1] == std::string_view("--installed");
    for (int race = installed ? 2 : 1; race < argc; ++race) {
        const RaceKey key = QString(argv[race]).rightJustified(8, u'0');
        auto result = HandOverResult::NoAddin;
        const bool stored = Guard("handover", [&] {
            result = ExecBetHandOver(
                [&] {
                    StoreBets(key, {{BetType::Quinella, "0102"}, {BetType::Quinella, "0103"}});
                },
                installed ? HandOverDir() : gAppDir + "temp/");
        });
        std::cout << argv[race] << ' ' << (stored ? results[static_cast<int>(result)] : "NotStored") << std::endl;
    }
    return EXIT_SUCCESS;
}
