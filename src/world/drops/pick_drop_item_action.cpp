#include "world/drops/pick_drop_item_action.h"

#include "config/item_config.h"
#include "core/co_delegator.h"
#include "engine/gui/text/markup.h"
#include "protocol/world/drop_item.pb.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "world/drops/drop_item_config.h"
#include "world/effects/sound_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

/// A tip reports its end a little after its window has begun to close.
constexpr int kFramesToReport = 3;

/// Shows the tips one after the other. It gives up when the window closes on one that has not finished, since
/// a tip that was replaced or swept away never reports.
Task ShowInTurn(List<std::string> tips) {
    SystemTipsUI& window = SystemTipsUI::Instance();
    for (const std::string& tip : tips) {
        const auto finished = MakeRef<bool>(false);
        window.ShowTips({tip}, [finished] { *finished = true; });
        for (int closedFrames = 0; !*finished;) {
            closedFrames = window.IsVisible() || window.IsUIAnimating() ? 0 : closedFrames + 1;
            if (closedFrames > kFramesToReport) {
                co_return;
            }
            co_await NextFrame();
        }
    }
}

}  // namespace

void PickDropItemAction::Init() {
    WalkMgr::Instance().RegCheckCanWalk(this);
    MainSceneUIMgr::Instance().RegMainSceneUICheck(this);
}

void PickDropItemAction::Release() {
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    MainSceneUIMgr::Instance().UnRegMainSceneUICheck(this);
}

void PickDropItemAction::HandleGetItem(const MSG::MsgDropItemPickItemRes& reply) {
    const Ref<DropItemConfig> row = DropItemConfigMgr::Instance().GetConfig(reply.dropItemCfgId);
    const Ref<ItemConfig> item = row ? ItemConfigMgr::Instance().GetConfig(row->ItemId) : nullptr;
    if (!item || !PlayerMgr::Instance().GetPlayerObject()) {
        return;
    }
    SoundMgr::Instance().PlaySFX(row->PickSFX);
    const std::string finder = Markup::Escape(PlayerMgr::Instance().GetRoleName());
    isPicking = true;
    CoDelegator::Coroutine(Present({MsgCfgTool::GetMsgCfgFormat("PickDropItemTips1", finder, item->Name),
                                    MsgCfgTool::GetMsgCfgFormat("PickDropItemTips2", finder, item->Name)}),
                           this);
}

Task PickDropItemAction::Present(List<std::string> tips) {
    co_await ShowInTurn(std::move(tips));
    isPicking = false;
}

}  // namespace wm
