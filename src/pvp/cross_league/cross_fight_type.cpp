#include "pvp/cross_league/cross_fight_type.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/base/ordered_map.h"

namespace wm::cCrossFightType {

// Looked up once, on first use: a later change of language keeps these titles.
std::string TitleName(int type) {
    static const OrderedMap<int, std::string> titles = [] {
        OrderedMap<int, std::string> byType;
        for (int mode = eCFT_NormalPvp; mode <= eCFT_Cnt; ++mode) {
            byType.Set(mode, MsgCfgTool::GetMessage(Format("CommonPvpRankUI_{0}", mode - 1)));
        }
        return byType;
    }();
    const std::string* title = titles.Find(type);
    return title ? *title : std::string();
}

}  // namespace wm::cCrossFightType
