#include "pvp/cross_league/cross_fight_type.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"

namespace wm::cCrossFightType {

std::string TitleName(int type) {
    if (type <= eCFT_None || type > eCFT_Cnt) {
        return {};
    }
    return MsgCfgTool::GetMessage(Format("CommonPvpRankUI_{0}", type - 1));
}

}  // namespace wm::cCrossFightType
