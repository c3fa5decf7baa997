#include <gtest/gtest.h>

#include "social/settings/setting_mgr.h"

namespace wm {
namespace {

// The settings manager keeps the last settings the server pushed past its release: the next test would start
// with this one's, where a new process has none.
class FreshSettings : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { SettingMgr::Instance() = SettingMgr(); }
};

[[maybe_unused]] const bool isListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    return true;
}();

}  // namespace
}  // namespace wm
