/*
 * Builds and refreshes the panels of the cross-server league screen: the tab buttons, the match
 * panel, the player's model with the team, and the season and daily record. Constructors bind the
 * widgets below the given node, and Refresh later fills them from CrossPvpLeagueMgr. The panels do
 * not subscribe to the manager's events themselves, so new data shows only when their owner
 * refreshes them. Both the pet icons and the match button work on team 0. Daily limits come from
 * configured constants, read again on each refresh.
 */
#include "pvp/cross_league/cross_serv_containers.h"

#include "activities/store/store_ui.h"
#include "config/common_rule_config.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_league_checks.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/cross_league/cross_serv_reward_windows.h"
#include "pvp/ranks/common_pvp_rank_ui.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/common_rule_ui.h"
#include "ui/widgets/common_button_widget.h"
#include "world/players/player_mgr.h"
#include "world/preview/model_base_preview.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr int kLeague = cCrossFightType::eCFT_NormalPvp;
constexpr int kMainRank = 0;
constexpr int kShownTeam = 0;
constexpr float kModelScale = 1.3F;

int Constant(const std::string& name) {
    return ConstValueTool::GetIntValue(name);
}

}  // namespace

CrossServPvpTabContainer::CrossServPvpTabContainer(Handle<Node> node)
    : ICrossServBaseContainer(std::move(node)) {
    // Adapts an action without arguments to the button's callback, which passes a node that is not
    // needed. The action is moved into the callback, as the parameter is gone once tab returns.
    // The actions below capture nothing, so none of them depends on this container.
    const auto tab = [this](std::string_view path, Action<> press) {
        return TabButton::Create(BindNode(path), {}, [press = std::move(press)](Handle<Node>) { press(); });
    };
    rankButton = tab("TabButton/Button1", [] { CommonPvpRankUI::Instance().ShowUI(kLeague); });
    rewardButton = tab("TabButton/Button2", [] { CrossServPvpRewardUI::Instance().SetVisible(true); });
    storeButton = tab("TabButton/Button3",
                      [] { StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_CrossLeague); });
    embattleButton = tab("TabButton/Button4", [] { CrossPvpLeagueMgr::Instance().ShowFormation(); });
    ruleButton = tab("TabButton/Button5", [] { CommonRuleUI::Instance().ShowUI(eRuleUIType::CrossServPvp); });
}

CrossServPvpMiddleContainer::CrossServPvpMiddleContainer(Handle<Node> node)
    : ICrossServBaseContainer(std::move(node)) {
    matchValueLabel = Bind<Label>("MatchValue");
    matchRankLabel = Bind<Label>("MatchRank");
    matchButton = Bind<Button>("MatchButton");
}

void CrossServPvpMiddleContainer::Refresh() {
    const CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    matchValueLabel->SetText(MsgCfgTool::GetMessage("CrossServPvpMiddleContainer_0") +
                             std::to_string(league.GetLeaguePoint(kLeague, kMainRank)));
    matchRankLabel->SetText(std::to_string(league.GetRankIndex(kLeague, kMainRank)));
    // The click handler is attached at refresh, not in the constructor, and holds a plain this, so
    // the container must outlive its use by the button.
    matchButton->SetOnClick([this] { MatchReq(); });
}

// An empty team opens the formation rather than a hint.
void CrossServPvpMiddleContainer::MatchReq() {
    CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    const List<Ref<MSG::MsgPetInfo>> pets = league.GetTeamPetList(kShownTeam);
    // The skill check comes before the empty-team case, so a refusal here ends the request without
    // opening the formation.
    if (isCheckInValidSkill() && CrossLeagueChecks::RefuseInvalidSkill(pets)) {
        return;
    }
    if (pets.empty()) {
        league.ShowFormation();
        return;
    }
    if (!CrossLeagueChecks::RefuseTeam(pets)) {
        league.StartSearchReq(kShownTeam);
    }
}

CrossServPvpPlayerInfoContainer::CrossServPvpPlayerInfoContainer(Handle<Node> node)
    : ICrossServBaseContainer(std::move(node)) {
    roleName = Bind<Label>("Model/UserName");
    modelPreviewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("Model/RoleTexture"));
    // Node names count from 1 and the list from 0: SpriteItem1 becomes entry 0 and SpriteItem6
    // entry 5. RefreshPet relies on all six entries being there.
    for (int slot = 1; slot <= kPets; ++slot) {
        petIconWidgetList.push_back(MakeRef<PetIconWidget>(
            BindNode(Format("EmbattleSprite/UITable/SpriteItem{0}/PetWidget", slot)), false));
    }
}

void CrossServPvpPlayerInfoContainer::Refresh() {
    RefreshPet();
    const PlayerMgr& player = PlayerMgr::Instance();
    const auto info = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Player,
                                                      static_cast<std::uint32_t>(player.GetRoleType()));
    info->avatarInfo = StylishWearMgr::Instance().GetAvatarInfoCopy();
    modelPreviewWidget->Refresh(info, kModelScale);
    roleName->SetText(player.GetRoleName());
}

void CrossServPvpPlayerInfoContainer::RefreshPet() {
    const List<Ref<MSG::MsgPetInfo>> pets = CrossPvpLeagueMgr::Instance().GetTeamPetList(kShownTeam);
    // Runs over the slots, not the pets, so that icons left from a larger team are cleared: with 4
    // pets, slots 0 to 3 are refreshed and 4 and 5 cleared.
    for (int slot = 0; slot < kPets; ++slot) {
        if (slot < pets.Count()) {
            petIconWidgetList[slot]->Refresh(pets[slot]);
        } else {
            petIconWidgetList[slot]->Clear();
        }
    }
}

void CrossServPvpPlayerInfoContainer::OnClose() {
    // Clears the preview only; the widget itself stays, and the next Refresh gives it fresh
    // preview info.
    modelPreviewWidget->Clear();
}

CrossServPvpRecordContainer::CrossServPvpRecordContainer(Handle<Node> node)
    : ICrossServBaseContainer(std::move(node)) {
    battleTimes = Bind<Label>("Record/UIGrid/BattleTimes/Value");
    battleRank = Bind<Label>("Record/UIGrid/BattleRank/Value");
    battleWinrate = Bind<Label>("Record/UIGrid/BattleWinrate/Value");
    coinLabel = Bind<Label>("RewardDetail/Reward/Value");
    // Looked up from parentGO by a longer path, and tested before use in RefreshBattleReward
    // because Find may give no node.
    limitObject = parentGO->Find("InfoContainer/RecordContainer/RewardDetail/Limit");
    limitSlider = Bind<ProgressBar>("RewardDetail/Limit/Slider");
    limitLabel = Bind<Label>("RewardDetail/Limit/Slider/Number");
    rewardConditionLabel = Bind<Label>("ExtReward/Notice/NoticeLabel");
    rewardBox = Bind<Sprite>("ExtReward/Item/GiftButton");
    rewardRemainLabel = Bind<Label>("ExtReward/Item/NumLabel");
    rewardCondiNumLabel = Bind<Label>("ExtReward/Notice/FightNumLabel");
    rewardDescButton = Bind<Button>("ExtReward/Notice/NtButton");
}

float CrossServPvpRecordContainer::LimitFill(std::uint32_t won, int cap) {
    // With 50 of 200 this gives 0.25. The test for a positive cap keeps zero from being the
    // divisor, and the result is not clamped here: 250 of 200 gives 1.25.
    return cap > 0 ? static_cast<float>(won) / static_cast<float>(cap) : 1.0F;
}

void CrossServPvpRecordContainer::Refresh() {
    RefreshBattleData();
    RefreshBattleReward();
}

void CrossServPvpRecordContainer::RefreshBattleData() {
    const CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    const Ref<MSG::MsgCrossPvpLeagueInfoSync>& info = league.GetLeagueInfoSync();
    // Without info, as before the first sync or after a disconnect, the labels stay as they were
    // rather than turning to 0.
    if (!info) {
        return;
    }
    battleTimes->SetText(std::to_string(info->winNumber + info->loseNumber) +
                         MsgCfgTool::GetMessage("CommonPvpSelfRankContanier_2"));
    battleRank->SetText(std::to_string(info->maxRank) + MsgCfgTool::GetMessage("CrossPvpLeagueMgr_3"));
    battleWinrate->SetText(league.GetWinRateText());
}

void CrossServPvpRecordContainer::RefreshBattleReward() {
    const Ref<MSG::MsgCrossPvpLeagueInfoSync>& info = CrossPvpLeagueMgr::Instance().GetLeagueInfoSync();
    if (!info) {
        return;
    }
    const int matches = Constant("CrossPvpLeague_DayMatchMaxCnt");
    const int cap = Constant("CrossPvpLeague_DayGetMaxLeaguePoint");
    // Widened to signed 64 bits, so the comparisons with the int matches do not convert a signed
    // value to unsigned.
    const auto fought = static_cast<std::int64_t>(info->todayFightCnt);
    coinLabel->SetText(std::to_string(Constant("CrossPvpLeague_WinGetCrossPoint")));
    if (limitObject) {
        // Shown once the day's fights reach the configured count. With a count of 10, 9 fights
        // hide it and 10 show it; rewardCondiNumLabel does the reverse and turns empty at 10.
        limitObject->SetActive(fought >= matches);
    }
    limitSlider->SetValue(LimitFill(info->todayWinCrossPoint, cap));
    limitLabel->SetText(Format("{0}/{1}", info->todayWinCrossPoint, cap));
    rewardConditionLabel->SetText(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_3", matches));
    rewardBox->SetGrey(true);
    rewardRemainLabel->SetText(
        Format("{0}/{1}", info->todayGetBoxCnt, Constant("CrossPvpLeague_DayGetBoxRwdMaxCnt")));
    rewardCondiNumLabel->SetText(
        fought < matches ? MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_4", fought, matches) : std::string());
    rewardDescButton->SetOnClick([] {});
}

}  // namespace wm
