#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "support/log_check.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    wm::Random::Seed(1);
    wm::test::InstallLogCheck();
    return RUN_ALL_TESTS();
}
