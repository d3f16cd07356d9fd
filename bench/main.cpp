/*
 * Lets the benchmark library take its own arguments first, refuses unknown ones, then runs the
 * figures.
 */
#include "Harness.h"

#include "support/Headless.h"

int main(int argc, char** argv)
{
    const auto application = qv::test::HeadlessApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    return qv::bench::RunFigures() ? 0 : 1;
}
