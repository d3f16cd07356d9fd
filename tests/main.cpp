/*
 * Runs the linked tests under one headless application object that outlives them all.
 */
#include "support/Headless.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    const auto application = qv::test::HeadlessApplication(argc, argv);
    return RUN_ALL_TESTS();
}
