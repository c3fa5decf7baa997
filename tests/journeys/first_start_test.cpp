#include "core/local_save.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

TEST_F(Journey, FirstStart) {
    Start();
    WaitFor("PrivacyUI");
    EXPECT_EQ(Sandbox().Resources().Host().Requests("assetbundle").Count(), 0);
    Tap("PrivacyUI/ConsentButton");
    WaitFor("HotUpdateUI");
    Tap("HotUpdateUI/YesButton");
    WaitForLoginStage();
}

}  // namespace
}  // namespace wm
