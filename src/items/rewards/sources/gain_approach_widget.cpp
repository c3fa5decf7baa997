#include "items/rewards/sources/gain_approach_widget.h"

#include "engine/base/log.h"
#include "engine/base/pending.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "items/craft/item_pieces_merge_ui.h"
#include "items/item_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "items/select/select_mutil_items_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/hud_actions.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/map/map_mgr.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using enum eAccessType;
using enum eFunctionTokenType;

struct Picture {
    eAccessType type;
    std::string_view atlas;
    const char* sprite;
};

constexpr Picture kPictures[] = {
    {eAT_LotteryEgg, "UI16Atlas", "QT_putongniudan"},
    {eAT_StoreMUI, "UI16Atlas", "BQ_shenmishandian"},
    {eAT_ArenaStore, "UI16Atlas", "QT_jingjichangshangdian"},
    {eAT_PvpLeagueStore, "UI16Atlas", "QT_dashishangdian"},
    {eAT_CrossServStore, "UI16Atlas", "QT_kuafushancheng"},
    {eAT_NPCFight, "UI11Atlas", "HQTJ_pvpduizhan"},
    {eAT_Evolvetrail, "UI11Atlas", "HQTJ_jinhualilian"},
    {eAT_Trainning, "UI16Atlas", "QT_jinglingyuanzheng"},
    {eAT_TrainTower, "UI11Atlas", "HQTJ_fushita"},
    {eAT_Club, "UI11Atlas", "HQTJ_daoguan"},
    {eAT_SpriteCenter, "UI11Atlas", "HQTJ_zhongxin"},
    {eAT_ConsortiaStore, "UI11Atlas", "HQTJ_gonghuishangdian"},
    {eAT_Synthesis, "UI11Atlas", "HQTJ_FragmentSynthesis"},
    {eAT_PetCarriedItem, "UI11Atlas", "HQTJ_Carry"},
    {eAT_WildHarvest, "UI16Atlas", "QT_yewaibuzhuo"},
    {eAT_PetConvert, "UI11Atlas", "HQTJ_FieldCollection"},
    {eAT_GiftBag, "UI11Atlas", "HQTJ_FieldCollection"},
    {eAT_Duplicate, "UI11Atlas", "HQTJ_pvpduizhan"},
};
constexpr Picture kOtherPicture{eAT_None, "UI2Atlas", "icon_quest"};

const Picture& PictureOf(eAccessType type) {
    const Picture* found = std::ranges::find(kPictures, type, &Picture::type);
    return found == std::end(kPictures) ? kOtherPicture : *found;
}

bool IsUnlocked(eFunctionTokenType function) {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(function);
}

/// The last of the scene positions whose part of the world map is open; 0 for none.
std::uint32_t ReachablePosition(const List<int>& positionIds) {
    std::uint32_t reachable = 0;
    for (const int id : positionIds) {
        const auto position = ScenePositionConfigMgr::Instance().GetConfig(id);
        if (position && MapMgr::Instance().IsOpenBySceneId(position->SceneId)) {
            reachable = position->ID;
        }
    }
    return reachable;
}

void LeaveForTheWorld() {
    UIMgr::Instance().CloseAllUIExceptMainUI();
    GainApproachUI::Instance().SetVisible(false);
}

void ChooseFromGiftBag(int giftBagId) {
    const Ref<ItemConfig> giftBag = ItemConfigMgr::Instance().GetConfig(giftBagId);
    if (!giftBag) {
        Log::Error("获取途径 礼包配置错误 礼包id{0}", giftBagId);
        return;
    }
    SelectMutilItemsUI::Instance().ShowUI(giftBag, GainApproachUI::Instance().GetCurrentCfg()->ID);
}

}  // namespace

GainApproachWidget::GainApproachWidget(Handle<Node> node)
    : UIView(std::move(node)),
      giftBagIcon(MakeRef<RewardItemWidget>(BindNode("LeftContainer/RwdItemWidget"))) {
    giftBagIcon->SetNumberVisible(false);
    OnClick({}, [this] { HandleClick(); });
}

void GainApproachWidget::Refresh(eAccessType type, List<int> parameters) {
    accessType = type;
    params = std::move(parameters);
    const bool open = IsOpen();
    SetText("TopContainer/PlayingLabel", Format("ItemAccessTitle{0}", static_cast<int>(type)));
    SetText("LeftContainer/NewLabel", Format("ItemAccessContent{0}", static_cast<int>(type)));
    SetText("RightContainer/OpenLabel", open ? "GainApproachWidget_0" : "GainApproachWidget_1");
    giftBagIcon->SetVisible(false);
    if (GainApproachUI::IsCanSweep(type)) {
        Pending("NpcFightMgr.GetFightInfoRes, for the row's sweep panel");
    } else if (type == eAT_GiftBag) {
        RefreshGiftBag(open);
    }
    const Picture& picture = PictureOf(type);
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(Bind<Sprite>("LeftContainer/FunctionSprite"),
                                                      picture.atlas, picture.sprite);
    SetVisible(true);
}

void GainApproachWidget::RequestNpcInfo() const {
    if (IsOpen()) {
        Pending("NpcMgr.RequireNpcFightInfo");
    }
}

void GainApproachWidget::SetText(std::string_view path, std::string_view key) const {
    Bind<Label>(path)->SetText(MsgCfgTool::GetMessage(key));
}

void GainApproachWidget::RefreshGiftBag(bool open) {
    if (const Ref<ItemConfig> bag = ItemConfigMgr::Instance().GetConfig(params.front())) {
        giftBagIcon->ShowItemConfig(bag);
        Bind<Label>("LeftContainer/NewLabel")->SetText(bag->Name);
    }
    SetText("TopContainer/PlayingLabel", "GainApproachWidget_2");
    SetText("RightContainer/OpenLabel", open ? "GainApproachWidget_3" : "GainApproachWidget_4");
}

bool GainApproachWidget::IsOpen() const {
    switch (accessType) {
        case eAT_LotteryEgg:
        case eAT_ArenaStore:
            return IsUnlocked(eFTT_ArenaLeague);
        case eAT_StoreMUI:
            return IsUnlocked(eFTT_Store);
        case eAT_PvpLeagueStore:
            return IsUnlocked(eFTT_PvpLeague);
        case eAT_CrossServStore:
            return IsUnlocked(eFTT_CrossServPvp);
        case eAT_Trainning:
            return IsUnlocked(eFTT_ExpeditionAgainst);
        case eAT_TrainTower:
            return IsUnlocked(eFTT_RuneTower);
        case eAT_ConsortiaStore:
            return ILObjectModel::GetSingleInstance("ConsortiaCommonModule")
                       .GetMethodReturn<bool>("IsJoinConsortia") &&
                   IsUnlocked(eFTT_Consortia);
        case eAT_NPCFight:
        case eAT_SpriteCenter:
            Pending("NpcConfigMgr.GetConfig");
            return false;
        case eAT_Club:
            Pending("GymConfigMgr.GetConfig");
            return false;
        case eAT_PetCarriedItem:
        case eAT_WildHarvest:
            return ReachablePosition(params) != 0;
        case eAT_GiftBag:
            return ItemMgr::Instance().GetItemNumber(params.front()) > 0;
        default:
            return true;
    }
}

void GainApproachWidget::Go() const {
    switch (accessType) {
        case eAT_LotteryEgg:
            LeaveForTheWorld();
            Pending("LotteryEggUI.SetVisible");
            HudActions::HintNotOpen();
            break;
        case eAT_StoreMUI:
            LeaveForTheWorld();
            Pending("StoreUI.ShowUIBySecretCategoryTab");
            HudActions::HintNotOpen();
            break;
        case eAT_ArenaStore:
        case eAT_PvpLeagueStore:
        case eAT_CrossServStore:
        case eAT_ConsortiaStore:
            LeaveForTheWorld();
            Pending("StoreUI.ShowUI on the source's category");
            HudActions::HintNotOpen();
            break;
        case eAT_Trainning:
            LeaveForTheWorld();
            if (!ILObjectModel::GetSingleInstance("FixManager")
                     .Invoke("OpenUIByFunctionTokenType", eFTT_ExpeditionAgainst)) {
                HudActions::HintNotOpen();
            }
            break;
        case eAT_TrainTower:
            LeaveForTheWorld();
            Pending("RuneTowerUI.SetVisible");
            HudActions::HintNotOpen();
            break;
        case eAT_Club:
            LeaveForTheWorld();
            break;
        case eAT_SpriteCenter:
            LeaveForTheWorld();
            Pending("NpcStoreUI.Show");
            HudActions::HintNotOpen();
            break;
        case eAT_Synthesis:
            GainApproachUI::Instance().SetVisible(false);
            ItemPiecesMergeUI::Instance().Show(static_cast<std::uint32_t>(params.front()));
            break;
        case eAT_PetCarriedItem:
        case eAT_WildHarvest:
            LeaveForTheWorld();
            AutoWalkMgr::Instance().WalkToScenePosCfg(ReachablePosition(params));
            break;
        case eAT_PetConvert:
            GainApproachUI::Instance().SetVisible(false);
            Pending("PetNewConvertUI.Show");
            HudActions::HintNotOpen();
            break;
        case eAT_GiftBag:
            ChooseFromGiftBag(params.front());
            break;
        case eAT_Duplicate:
            Pending("WorldNpcNewUI.ShowByCurrentMap");
            HudActions::HintNotOpen();
            break;
        default:
            break;
    }
}

void GainApproachWidget::HandleClick() const {
    if (IsOpen()) {
        Go();
    } else {
        HintsUI::Instance().ShowByMsgId(accessType == eAT_GiftBag ? "GainApproachWidget_5" : "SystemNoOpen");
    }
}

}  // namespace wm
