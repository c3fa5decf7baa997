/*
 * Starts the client with client state 2 from the web settings and follows it through consent and
 * installing to the login stage.
 */
#include "app/game_data_center.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "hotupdate/hot_app.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

TEST_F(Journey, VestStart) {
    // Set before Start, because the client reads it while starting; the 2 expected in the local
    // save below is this one.
    Sandbox().Web().Configure([](sandbox::WebSettings& settings) { settings.clientState = 2; });
    Start();
    WaitFor("PrivacyUI");
    EXPECT_TRUE(Edition::IsVest() && GameDataCenter::Instance().isVestPack);
    EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::CLIENT_STATE), 2);
    Tap("PrivacyUI/ConsentButton");
    WaitForText("Please wait...(");
    Shot("installing");

    // Only the library leads there.
    WaitForLoginStage();
    WaitUntilGone("TRVXLoadingUI");
    EXPECT_TRUE(IsShown("TRVXLoginBackdrop"));
    EXPECT_TRUE(LocalSave::GetBool("TRVX_EXTRACT_LZMA_FILE"));
    EXPECT_TRUE(HotApp::IsCfgLoadFinished());
    // Empty request logs show that this start asked for neither the language nor anything from the
    // resource host.
    EXPECT_TRUE(Sandbox().Web().Requests("language").empty());
    EXPECT_TRUE(Sandbox().Resources().Host().Requests().empty());
}

}  // namespace
}  // namespace wm
