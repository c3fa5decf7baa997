#pragma once

#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgReportBugRes;
}

namespace wm {

/// The player's problem reports. The server only acknowledges them.
class ReportBugMgr : public Singleton<ReportBugMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void ReportBufReq(const std::string& text);

    Event<Ref<MSG::MsgReportBugRes>> OnReportBugResAction;

private:
    void onReportBugRes(Ref<MSG::MsgReportBugRes> reply);
};

}  // namespace wm
