/*
 * Follows the loading of two table lists through one string that the tables, both callbacks and
 * the frame loop append to, so that the order of events is compared as a whole.
 */
#include "config/config_mgr.h"

#include <gtest/gtest.h>

#include "config/config_init_mgr.h"
#include "engine/base/format.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"

namespace wm {
namespace {

std::string trace;

struct TracedMgr : Singleton<TracedMgr> {
    void Init(std::string_view path) {
        trace += path;
        if (path == "x") {
            throw Error("x is broken");
        }
    }
};

WM_CONFIG_TABLE(TracedMgr);

TEST(ConfigMgr, LoadsOneTableAFrameAndGoesOnAfterABrokenOne) {
    static constexpr ConfigListEntry kFirst[] = {{"TracedMgr", "a"}, {"TracedMgr", "b"}};
    static constexpr ConfigListEntry kSecond[] = {
        {"TracedMgr", "c"}, {"TracedMgr", "x"}, {"UnwrittenMgr", "y"}, {"TracedMgr", "d"}};
    ConfigMgr& manager = ConfigMgr::Instance();
    manager.OnLoadConfigAction.Add(nullptr,
                                   [](int done, int total) { trace += Format("({0}/{1})", done, total); });
    manager.OnLoadAllConfigFinishedAction.Add(nullptr, [] { trace += "!"; });

    StartTask(manager.LoadingConfig({kFirst, kSecond}));
    for (int frame = 0; frame < 20 && !ConfigInitMgr::Instance().IsBackThreadLoadedFinished(); ++frame) {
        trace += ' ';
        SceneLoop::RunFrame(0.1);
    }
    // Table `a` loads as the task starts, before the first space. Progress is reported for the
    // first list, and `!` follows `c`, with the second list still loading. The unwritten table
    // takes a frame too, hence two spaces after `x`.
    EXPECT_EQ(trace, "a(1/2) b(2/2) c! x  d ");
    // The broken and the unwritten table count as loaded, or the wait above would run to its
    // limit.
    EXPECT_EQ(ConfigInitMgr::Instance().GetLoadedBackThreadCfgNumber(), 4U);
    EXPECT_EQ(test::ExpectError("x is broken"), 1);
}

}  // namespace
}  // namespace wm
