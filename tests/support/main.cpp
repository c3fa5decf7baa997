#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/platform/folders.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    wm::Random::Seed(1);
    wm::test::InstallLogCheck();
    const wm::test::TempFolder home;
    wm::Folders::Override(home / "wildmere");
    return RUN_ALL_TESTS();
}
