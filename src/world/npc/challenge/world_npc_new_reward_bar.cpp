/*
 * Shows the stars earned on a map and the boxes they unlock, and claims a box from the server.
 * Refresh takes a map reply, adds up the stars, and sets each box and the progress bar from the
 * map's thresholds. Each box reports its index to the bar through callbacks: a tap sends a claim,
 * and a long press shows the contents until release. The claim's reply shows the reward and marks
 * the box as taken. The reply is heard only between OnPreOpen and OnPreClose, and the stars, map
 * row and last map reply are kept from one Refresh to the next.
 */
#include "world/npc/challenge/world_npc_new_reward_bar.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "net/net_mgr.h"
#include "protocol/world/map.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "world/map/map_mgr.h"
#include "world/map/world_map_config.h"
#include "world/npc/challenge/world_npc_new_widgets.h"

namespace wm {
namespace {

// Sets the total on the star label: a map with 8 NPCs and 17 stars earned reads "17/24".
constexpr std::uint32_t kStarsPerNpc = 3;
constexpr float kTipItemWidth = 198;
constexpr char kBoxGlow[] = "UI_BoxTips";

}  // namespace

WorldNpcNewRewardButton::WorldNpcNewRewardButton(Handle<Node> node, std::uint32_t id)
    : UIView(std::move(node)), id(id) {
    button = OnClick({}, {this, &WorldNpcNewRewardButton::OnTapped});
    // Inside the constructor a plain id would name the parameter, which the lambda does not
    // capture, so the member is spelled out.
    button->onLongPress.Add(this, [this] { onBtnLongPress(this->id); });
    button->onRelease.Add(this, [this] { onBtnRelease(this->id); });
    numLabel = Bind<Label>("NumLabel");
    normalOnSprite = BindNode("GreenOnSprite");
    normalOffSprite = BindNode("GreenOffSprite");
    eliteOnSprite = BindNode("RedOnSprite");
    eliteOffSprite = BindNode("RedOffSprite");
    lightSprite = BindNode("LightSprite");
    // The glow is the effect's drawing, not the sprite's own.
    lightSprite->Get<Sprite>()->SetEnabled(false);
    // The light node works without the effect too: its active state is also what OnTapped reads to
    // see whether the box can be claimed.
    if (const Handle<Node> glow = UILogicToolMgr::Instance().GetUIEffect(kBoxGlow)) {
        glow->SetParent(lightSprite, false);
    }
}

// Exactly one of the four box sprites ends up active, picked by mode and by whether the box is
// taken. The light needs enough stars and a box not yet taken, so a taken box never glows.
void WorldNpcNewRewardButton::Refresh(bool isElite, bool isLight, bool isGet) {
    normalOnSprite->SetActive(isGet && !isElite);
    normalOffSprite->SetActive(!isGet && !isElite);
    eliteOnSprite->SetActive(isGet && isElite);
    eliteOffSprite->SetActive(!isGet && isElite);
    const bool glows = !isGet && isLight;
    lightSprite->SetActive(glows);
    if (glows) {
        UILogicToolMgr::Instance().PlayItemShake(isElite ? eliteOffSprite : normalOffSprite);
    }
}

void WorldNpcNewRewardButton::SetNumber(std::uint32_t number) {
    numLabel->SetText(std::to_string(number));
}

void WorldNpcNewRewardButton::Clear() {
    numLabel->SetText("?");
    const bool isElite = WorldNpcNewModeSwitcher::IsEliteMode();
    normalOnSprite->SetActive(!isElite);
    eliteOnSprite->SetActive(isElite);
    normalOffSprite->SetActive(false);
    eliteOffSprite->SetActive(false);
    lightSprite->SetActive(false);
}

// The sprites themselves hold the box's state: an On sprite means taken, the light means ready,
// and anything else means too few stars. A change to what Refresh activates therefore changes what
// a tap does.
void WorldNpcNewRewardButton::OnTapped() {
    if (normalOnSprite->ActiveSelf() || eliteOnSprite->ActiveSelf()) {
        HintsUI::Instance().ShowByMsgId("WorldNpcNewRewardButton_0");
    } else if (lightSprite->ActiveSelf()) {
        onBtnClick(id);
    } else {
        HintsUI::Instance().ShowByMsgId("WorldNpcNewRewardBar_0");
    }
}

WorldNpcNewRewardBar::WorldNpcNewRewardBar(Handle<Node> node) : UIView(std::move(node)) {
    starNumLabel = Bind<Label>("NumLabel");
    progressBar = Bind<ProgressBar>("NewProgressBar");
    splitProgressBar = MakeRef<UISplitProgressBar>(progressBar);
    for (std::uint32_t index = 0; index < kBoxCount; ++index) {
        // Indices start at 0 and node names at 1, so box 0 binds "RwdButton1". The index is also
        // what the claim request carries.
        const auto box = MakeRef<WorldNpcNewRewardButton>(BindNode(Format("RwdButton{0}", index + 1)), index);
        box->SetOnBtnClick({this, &WorldNpcNewRewardBar::onButtonClick});
        box->SetOnBtnLongPress({this, &WorldNpcNewRewardBar::onButtonLongPress});
        box->SetOnBtnRelease({this, &WorldNpcNewRewardBar::onButtonRelease});
        rewardButtons.push_back(box);
    }
}

void WorldNpcNewRewardBar::OnPreOpen() {
    NetMgr::Instance().RegMsgAction(MSG_MAP_NPCSTAR_GETREWARD_RES, this,
                                    &WorldNpcNewRewardBar::onMsgMapNpcStarGetRewardRes);
}

void WorldNpcNewRewardBar::OnPreClose() {
    // Pairs with the registration in OnPreOpen, so no reply reaches the bar once it has closed.
    NetMgr::Instance().UnRegMsgAction(MSG_MAP_NPCSTAR_GETREWARD_RES, this);
}

void WorldNpcNewRewardBar::Clear() {
    starNumLabel->SetText("?/?");
    progressBar->SetValue(0);
    for (const Ref<WorldNpcNewRewardButton>& box : rewardButtons) {
        box->Clear();
    }
}

// Empty when the map's row has no threshold at this index; callers then hide the box, refuse the
// claim or leave the box alone.
std::optional<std::uint32_t> WorldNpcNewRewardBar::Threshold(const WorldMapConfig& map,
                                                             std::uint32_t index) const {
    if (static_cast<int>(index) >= map.NpcStar.Count()) {
        return std::nullopt;
    }
    return map.NpcStar[static_cast<int>(index)];
}

void WorldNpcNewRewardBar::Refresh(const Ref<MSG::MsgNpcMapNpcRes>& res) {
    msgNpcMapNpcRes = res;
    // The row may be missing. The star label is still set, but the boxes and the bar keep their
    // earlier look, and clicks and long presses check for the missing row themselves.
    mapCfg = WorldMapConfigMgr::Instance().GetConfig(res->mapId, false);
    star = 0;
    for (const Ref<MSG::MsgNpcMapNpcInfo>& info : res->mapNpcInfo) {
        star += info->starNumber;
    }
    const auto most = static_cast<std::uint32_t>(res->mapNpcInfo.size()) * kStarsPerNpc;
    starNumLabel->SetText(Format("{0}/{1}", star, most));
    if (!mapCfg) {
        return;
    }
    const bool isElite = WorldNpcNewModeSwitcher::IsEliteMode();
    OrderedMap<std::uint32_t, float> milestones;
    for (std::uint32_t index = 0; index < kBoxCount; ++index) {
        const std::optional<std::uint32_t> threshold = Threshold(*mapCfg, index);
        // A row with fewer thresholds has fewer boxes.
        rewardButtons[index]->SetVisible(threshold.has_value());
        if (!threshold) {
            continue;
        }
        rewardButtons[index]->Refresh(isElite, star >= *threshold,
                                      MapMgr::Instance().IsGetNpcStarRwd(mapCfg->ID, index));
        rewardButtons[index]->SetNumber(*threshold);
        // Ties each threshold to the bar position at its button's index, so the fill can line up
        // with the boxes even when the thresholds are unevenly spaced. Hidden boxes add no entry.
        milestones.Set(*threshold, REWARD_BUTTON_PROGRESS[index]);
    }
    splitProgressBar->SetPeriodRatio(std::move(milestones));
    // Follows the periods, so that the star count is placed by this map's thresholds and not by
    // those of the map shown before.
    splitProgressBar->SetValue(star);
}

void WorldNpcNewRewardBar::onButtonClick(std::uint32_t index) {
    // The threshold is checked again against the current stars before anything is sent. The box
    // does not change here; it turns to taken when the reply comes.
    const std::optional<std::uint32_t> threshold = mapCfg ? Threshold(*mapCfg, index) : std::nullopt;
    if (!threshold || star < *threshold) {
        HintsUI::Instance().ShowByMsgId("WorldNpcNewRewardBar_0");
        return;
    }
    MSG::MsgMapNpcStarGetRewardReq request;
    request.mapId = msgNpcMapNpcRes->mapId;
    request.index = index;
    NetMgr::Instance().SendMsg(MSG_MAP_NPCSTAR_GETREWARD_REQ, request);
}

void WorldNpcNewRewardBar::onButtonLongPress(std::uint32_t index) {
    if (!mapCfg) {
        return;
    }
    const Handle<Node> box = rewardButtons[index]->GetSceneNode();
    RewardPressUI& tip = RewardPressUI::Instance();
    tip.ShowRewardItem(mapCfg->GetNpcStarRewardList(index));
    // The box's world position is converted into the UI root's own space before the tip is placed.
    tip.SetPoition(UIMgr::Instance().UiRoot()->InverseTransformPoint(box->Position()), kTipItemWidth);
}

void WorldNpcNewRewardBar::onButtonRelease(std::uint32_t /*index*/) {
    RewardPressUI::Instance().SetVisible(false);
}

void WorldNpcNewRewardBar::onMsgMapNpcStarGetRewardRes(Ref<MSG::MsgMapNpcStarGetRewardRes> res) {
    const Ref<WorldMapConfig> map = WorldMapConfigMgr::Instance().GetConfig(res->mapId, false);
    // The index comes from the message and is used on the fixed set of boxes below, so it is
    // checked first.
    if (!map || res->index >= kBoxCount) {
        Log::Error("WorldNpcNewRewardBar: no star box {0} of map {1}", res->index, res->mapId);
        return;
    }
    // The reward is shown for the map named in the reply, even if the bar has since moved on to
    // another one.
    RewardUI::Instance().ShowRewardUI(map->GetNpcStarRewardList(res->index), false);
    // A claim of another map changes nothing on the bar of this one.
    const std::optional<std::uint32_t> threshold = Threshold(*map, res->index);
    if (!mapCfg || mapCfg->ID != map->ID || !threshold) {
        return;
    }
    // Taken is passed as true directly, so the box changes without asking MapMgr whether it has
    // noted the claim yet. With it set, the star comparison no longer affects the look.
    rewardButtons[res->index]->Refresh(WorldNpcNewModeSwitcher::IsEliteMode(), star >= *threshold, true);
}

}  // namespace wm
