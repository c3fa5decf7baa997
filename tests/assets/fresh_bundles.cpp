#include "assets/asset_bundle_mgr.h"
#include "assets/game_ab_mgr.h"
#include "assets/load_ab_policy_mgr.h"
#include "assets/trvx_ab_mgr.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "core/edition.h"
#include "support/after_each_test.h"

namespace wm {
namespace {

// The managers keep which bundles are installed, loaded and wanted, and who listens to them: when a test
// ends, each starts again as a new process has it, so that the next test installs its own; and the vest
// edition, which a test plays, ends with it.
[[maybe_unused]] const bool isListening = test::AfterEachTest([] {
    AssetBundleMgr::Instance() = AssetBundleMgr();
    GameABMgr::Instance() = GameABMgr();
    AssetBundleVersionMgr::Instance() = AssetBundleVersionMgr();
    TRVXABMgr::Instance() = TRVXABMgr();
    LoadABPolicyMgr::Instance() = LoadABPolicyMgr();
    Edition::SetVest(false);
});

}  // namespace
}  // namespace wm
