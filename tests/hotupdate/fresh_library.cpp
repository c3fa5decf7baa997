#include "hotupdate/hot_fixed_il_ab_mgr.h"
#include "hotupdate/il_app.h"
#include "hotupdate/il_object_model.h"
#include "support/after_each_test.h"

namespace wm {
namespace {

// The first library that starts wins, for the rest of the process, and the update manager keeps what it
// tried: when a test ends, both start again as a new process has them, so that each test runs its own.
[[maybe_unused]] const bool isListening = test::AfterEachTest([] {
    ILApp::Instance() = ILApp();
    HotFixedILABMgr::Instance() = HotFixedILABMgr();
    ILObjectModel::ForgetSingletons();
});

}  // namespace
}  // namespace wm
