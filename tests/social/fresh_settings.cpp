#include "social/settings/setting_mgr.h"
#include "support/after_each_test.h"

namespace wm {
namespace {

// The settings manager keeps the last settings the server pushed past its release: the next test would start
// with this one's, where a new process has none.
[[maybe_unused]] const bool isListening = test::AfterEachTest([] { SettingMgr::Instance() = SettingMgr(); });

}  // namespace
}  // namespace wm
