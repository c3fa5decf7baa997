/*
 * Names the eight native modules of the vest edition and hands them to its private GameMgr.
 */
#include "app/launch/trvx_mgr.h"

namespace wm {
namespace {

constexpr std::string_view kModules[] = {
    "ScreenMgr", "TimeMgr",         "ServerTimeMgr", "NetMgr",
    "LoginMgr",  "LoginVersionMgr", "LineUpMgr",     "ModelPreviewMgr",
};

}  // namespace

void TRVXMgr::Init() {
    modules.Init(kModules);
}

}  // namespace wm
