/*
 * Draws one source of an item as a row and takes the player there on a click. Refresh stores the
 * type and its parameters and derives the texts, the picture and the panel from them; the row's
 * click handler later reads the same two fields, so Refresh has to come first. A click tests again
 * whether the source is open, then either goes there or shows a hint with the reason. Sources with
 * a trainer also get a sweep panel, whose buttons act apart from the row's own click. The helpers
 * before the class answer from configs and the player's progress, with 0 or null for none.
 */
#include "items/rewards/sources/gain_approach_widget.h"

#include "activities/store/store_ui.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"
#include "engine/base/pending.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "items/craft/item_pieces_merge_ui.h"
#include "items/item_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "items/select/select_mutil_items_ui.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "pets/growth/convert/pet_new_convert_ui.h"
#include "protocol/world/npc_fight.pb.h"
#include "pvp/gyms/gym_config.h"
#include "pvp/gyms/gym_mgr.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/store/quest_mgr.h"
#include "runes/tower/rune_tower_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/map/map_mgr.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/challenge/world_npc_new_ui.h"
#include "world/npc/fight/npc_fight_facade.h"
#include "world/npc/fight/npc_fight_mgr.h"
#include "world/npc/fight/npc_fight_tool.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/store/npc_store_ui.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using enum eAccessType;
using enum eFunctionTokenType;

// One entry of the picture table. The type is the search key; the other two fields name the sprite
// and the atlas that holds it.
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
    // A linear search where the first match wins. A type without an entry gets kOtherPicture, so a
    // new type still draws something.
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
            // A later hit overwrites an earlier one: for {4, 7, 9} with 4 and 7 open, the result
            // is 7. Ids without a config are skipped.
            reachable = position->ID;
        }
    }
    return reachable;
}

/// The last of the NPCs whose scene's part of the world map is open; 0 for none.
std::uint32_t ReachableNpc(const List<int>& npcIds) {
    std::uint32_t reachable = 0;
    for (const int id : npcIds) {
        const auto npc = NpcConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(id));
        if (npc && MapMgr::Instance().IsOpenBySceneId(npc->SceneId)) {
            reachable = npc->ID;
        }
    }
    return reachable;
}

/// The last of the gyms whose scene has a gym that the player has passed; 0 for none.
std::uint32_t PassedGym(const List<int>& gymIds) {
    std::uint32_t passed = 0;
    for (const int id : gymIds) {
        const Ref<GymConfig> gym = GymConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(id));
        if (gym && GymMgr::Instance().IsPassedGymBySceneId(gym->SceneId)) {
            passed = gym->ID;
        }
    }
    return passed;
}

// Takes the first id alone and gives null for an empty list or an unknown id, so callers can test
// a single result.
Ref<NpcConfig> NpcOf(const List<int>& npcIds) {
    return npcIds.empty() ? nullptr
                          : NpcConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(npcIds.front()));
}

// The first in the order of the config map. The quest gate and the sweep panel both use this
// fight, so they speak of the same one.
Ref<NpcFightConfig> FirstFightOf(const NpcConfig& npc) {
    return npc.NpcFightCfgMgr.config.empty() ? nullptr : npc.NpcFightCfgMgr.config.begin()->second;
}

bool IsMapOpenAt(const NpcConfig& npc) {
    return MapMgr::Instance().IsOpenBySceneId(npc.SceneId);
}

/// The main quest that the NPC's first fight asks for is done, or it asks for none.
bool PassesQuestGate(const NpcConfig& npc) {
    const Ref<NpcFightConfig> first = FirstFightOf(npc);
    // An NPC without fights gets gate 0 and passes here, so this test alone does not prove that
    // there is a fight.
    const std::uint32_t gate = first ? first->FinishQuestCanFight : 0;
    return gate == 0 || QuestMgr::Instance().IsMainQuestFinished(gate);
}

/// The NPC of the row, where the player can reach it and its first fight's quest is done.
bool CanFightNpc(const List<int>& npcIds) {
    const Ref<NpcConfig> npc = NpcOf(npcIds);
    return npc && IsMapOpenAt(*npc) && PassesQuestGate(*npc) && IsUnlocked(eFTT_FightNpc);
}

// Call this before opening a target window, since it closes everything except the main UI and
// would take the target down too.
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
    // The chooser gets the bag and also the item that the window is explaining, which is why the
    // window's current config must be set by then.
    SelectMutilItemsUI::Instance().ShowUI(giftBag, GainApproachUI::Instance().GetCurrentCfg()->ID);
}

}  // namespace

GainApproachWidget::GainApproachWidget(Handle<Node> node)
    : UIView(std::move(node)),
      giftBagIcon(MakeRef<RewardItemWidget>(BindNode("LeftContainer/RwdItemWidget"))) {
    OnClick({}, [this] { HandleClick(); });
}

void GainApproachWidget::Refresh(eAccessType type, List<int> parameters) {
    accessType = type;
    params = std::move(parameters);
    // Computed after the type and parameters are stored, because IsOpen reads the fields and not
    // the arguments.
    const bool open = IsOpen();
    // The message key carries the number of the enum value: a type with value 7 asks for
    // "ItemAccessTitle7". Renumbering the enum would therefore change the texts.
    SetText("TopContainer/PlayingLabel", Format("ItemAccessTitle{0}", static_cast<int>(type)));
    SetText("LeftContainer/NewLabel", Format("ItemAccessContent{0}", static_cast<int>(type)));
    SetText("RightContainer/OpenLabel", open ? "GainApproachWidget_0" : "GainApproachWidget_1");
    // Rows are reused for other types, so the extras of the former one are cleared here. The
    // special refreshes below overwrite some of these defaults and must stay after them.
    giftBagIcon->SetVisible(false);
    Bind<Label>("TopContainer/NpcNameLabel")->SetText({});
    Bind<Label>("TopContainer/ResidueLabel")->SetText({});
    const bool sweeps = GainApproachUI::IsCanSweep(type);
    BindNode("LeftContainer")->SetActive(!sweeps);
    BindNode("SweepContainer")->SetActive(sweeps);
    // A club row opens by its gyms, but its sweep panel is that of the trainer its parameter names.
    if (sweeps) {
        // Needs at least one parameter. The window ensures it by giving each sweepable row exactly
        // one.
        RefreshNpcFight(static_cast<std::uint32_t>(params.front()));
    } else if (type == eAT_GiftBag) {
        RefreshGiftBag(open);
    }
    const Picture& picture = PictureOf(type);
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(Bind<Sprite>("LeftContainer/FunctionSprite"),
                                                      picture.atlas, picture.sprite);
    SetVisible(true);
}

// Fills the sweep panel from the NPC's first fight. It begins with the closed look and opens up
// only when the map, the quest gate and the fight info all allow it. When the info comes in later,
// the window's refresh runs this again and the buttons appear.
void GainApproachWidget::RefreshNpcFight(std::uint32_t npcId) {
    constexpr std::uint32_t kEliteFights = 3;
    constexpr std::uint32_t kDailyFights = 10;
    constexpr std::uint32_t kStarsToSweep = 3;
    const Ref<NpcConfig> npc = NpcConfigMgr::Instance().GetConfig(npcId);
    const Ref<NpcFightConfig> fight = npc ? FirstFightOf(*npc) : nullptr;
    if (!fight) {
        Log::Error("{0} <=> npcid  null == npcConfig.NpcFightCfgMgr.config or count is 0", npcId);
        return;
    }
    const Ref<SceneConfig> scene = SceneConfigMgr::Instance().GetConfig(npc->SceneId);
    const bool elite = scene && scene->IsElite;
    // The size of the batch on the second button. It starts at the full 3 or 10, and 0 later means
    // that there is no batch to offer.
    std::uint32_t fights = elite ? kEliteFights : kDailyFights;
    // sweepIcons is kept between refreshes, so the icons made for an earlier NPC are filled again
    // instead of cloned anew.
    RewardTool::CreateRewardItemWidgets(BindNode("SweepContainer/NewScrollView/RwdItemWidget"),
                                        Bind<Grid>("SweepContainer/NewScrollView/Grid"), sweepIcons,
                                        fight->GetSweepRwdItemList(), true);
    Bind<Label>("TopContainer/PlayingLabel")
        ->SetText(MsgCfgTool::GetMessage("GainApproachWidget_NPCFight_10") + npc->Name);
    Bind<Label>("SweepContainer/OneButton/NewLabel")
        ->SetText(MsgCfgTool::GetMsgCfgFormat("GainApproachWidget_NPCFight_0", 1));
    Bind<Label>("SweepContainer/OneSprite/Label")->SetText(std::to_string(fight->CostPower));
    ShowSweepButtons(false, false);
    SetText("RightContainer/OpenLabel", "GainApproachWidget_1");
    const Ref<MSG::MsgNpcFightInfoRes> known = NpcFightMgr::Instance().GetFightInfoRes(npc->ID);
    if (IsMapOpenAt(*npc) && PassesQuestGate(*npc) && known) {
        Bind<Label>("RightContainer/OpenLabel")->SetText({});
        const Ref<MSG::MsgNpcFightInfo> info = NpcFightTool::GetMsgNpcFightInfo(known, fight->Difficulty);
        // No record for this difficulty counts as no fights today, which leaves an elite trainer
        // all three.
        const std::uint32_t today = info ? info->todayFightCnt : 0;
        if (elite) {
            // The comparison guards the unsigned subtraction: 4 fights today would wrap to a huge
            // number instead of giving 0. With 2 fights today, 1 is left.
            fights = today >= kEliteFights ? 0 : kEliteFights - today;
            Bind<Label>("TopContainer/ResidueLabel")
                ->SetText(MsgCfgTool::GetMsgCfgFormat("GainApproachWidget_NPCFight_5", fights, kEliteFights));
        } else {
            SetText("TopContainer/ResidueLabel", "GainApproachWidget_NPCFight_3");
        }
        // A trainer not yet beaten with three stars is challenged, not swept.
        const bool sweepable = info && info->starNumber >= kStarsToSweep;
        const bool boughtOut = elite && today >= kEliteFights;
        // The second button stays visible in all three cases, because it also serves as the
        // challenge button and as the buy button; the single sweep needs both stars and fights
        // left.
        ShowSweepButtons(sweepable && !boughtOut, true);
        if (!sweepable) {
            SetText("SweepContainer/ThreeButton/NewLabel", "GainApproachWidget_NPCFight_9");
        } else if (boughtOut) {
            SetText("SweepContainer/ThreeButton/NewLabel", "NpcTalkUI_Buy");
        }
        // Setting 0 keeps the challenge or buy text just chosen, since the batch text below is
        // written only for a number other than 0.
        if (!sweepable || boughtOut) {
            fights = 0;
        }
    }
    if (fights != 0) {
        Bind<Label>("SweepContainer/ThreeButton/NewLabel")
            ->SetText(MsgCfgTool::GetMsgCfgFormat("GainApproachWidget_NPCFight_0", fights));
    }
    // An elite trainer fought once today at a cost of 6 leaves 2 fights, so this reads 12.
    Bind<Label>("SweepContainer/ThreeSprite/Label")->SetText(std::to_string(fights * fight->CostPower));
    // The handlers capture the two configs and not the row, so a click acts on the trainer that
    // was drawn when they were set.
    OnClick("SweepContainer/OneButton", [npc, fight] { Sweep(npc, fight, false); });
    OnClick("SweepContainer/ThreeButton", [npc, fight] { Sweep(npc, fight, true); });
}

// The first flag governs the single button and both cost displays, the second just the larger
// button. A challenge or a purchase thus appears without a price in power.
void GainApproachWidget::ShowSweepButtons(bool once, bool several) {
    BindNode("SweepContainer/OneSprite")->SetActive(once);
    BindNode("SweepContainer/ThreeSprite")->SetActive(once);
    BindNode("SweepContainer/OneButton")->SetActive(once);
    BindNode("SweepContainer/ThreeButton")->SetActive(several);
}

// Handles both sweep buttons; `isTen` marks the larger one. A trainer known to be short of three
// stars opens the challenge window, and otherwise the automatic fight starts.
void GainApproachWidget::Sweep(const Ref<NpcConfig>& npc, const Ref<NpcFightConfig>& fight, bool isTen) {
    constexpr std::uint32_t kStarsToSweep = 3;
    // Checked again at the click, because the buttons show the state at the last refresh.
    if (!CanFightNpc({static_cast<int>(npc->ID)})) {
        return;
    }
    const Ref<MSG::MsgNpcFightInfoRes> known = NpcFightMgr::Instance().GetFightInfoRes(npc->ID);
    const bool beaten =
        known && !known->npcFightInfo.empty() && known->npcFightInfo.front()->starNumber >= kStarsToSweep;
    // Missing info is not taken as unbeaten: with none at all the automatic fight is tried, while
    // info with an empty fight list leads to the challenge.
    if (known && !beaten) {
        UIMgr::Instance().CloseAllUIExceptMainUI();
        WorldNpcNewUI::Instance().ShowByNpcConfigId(npc->ID);
        return;
    }
    // The callback holds its own references to both configs, so they outlive this call however
    // late it runs.
    NpcFightFacade::AutoFightNpc(npc, isTen, true, [npc, fight](Ref<MSG::MsgNpcFightInfoRes> res) {
        NpcFightFacade::BuyCnt(npc, fight, res);
    });
}

void GainApproachWidget::RequestNpcInfo() const {
    // This also covers an empty parameter list, for which CanFightNpc is false, so front() is not
    // reached. No request goes out for a trainer that the player cannot fight yet.
    if (CanFightNpc(params)) {
        NpcMgr::Instance().RequireNpcFightInfo(static_cast<std::uint32_t>(params.front()));
    }
}

// Takes a message key, not finished text. Labels with numbers or names in them are set directly
// through Bind.
void GainApproachWidget::SetText(std::string_view path, std::string_view key) const {
    Bind<Label>(path)->SetText(MsgCfgTool::GetMessage(key));
}

// Runs after the general texts and replaces them with those of the bag. If the bag has no config,
// the general content text stays and the icon remains hidden.
void GainApproachWidget::RefreshGiftBag(bool open) {
    if (const Ref<ItemConfig> bag = ItemConfigMgr::Instance().GetConfig(params.front())) {
        giftBagIcon->ShowItemConfig(bag);
        Bind<Label>("LeftContainer/NewLabel")->SetText(bag->Name);
    }
    SetText("TopContainer/PlayingLabel", "GainApproachWidget_2");
    SetText("RightContainer/OpenLabel", open ? "GainApproachWidget_3" : "GainApproachWidget_4");
}

// Decides the label of the row and, at a click, whether Go may run. Cases that read params.front()
// need a parameter, while the searches through the list accept an empty one and answer closed.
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
            // Membership is asked first, so the function lock is looked up only for a player who
            // has joined.
            return ILObjectModel::GetSingleInstance("ConsortiaCommonModule")
                       .GetMethodReturn<bool>("IsJoinConsortia") &&
                   IsUnlocked(eFTT_Consortia);
        case eAT_NPCFight:
            return CanFightNpc(params);
        case eAT_SpriteCenter:
            return ReachableNpc(params) != 0;
        case eAT_Club:
            return PassedGym(params) != 0;
        case eAT_PetCarriedItem:
        case eAT_WildHarvest:
            return ReachablePosition(params) != 0;
        case eAT_GiftBag:
            return ItemMgr::Instance().GetItemNumber(params.front()) > 0;
        // A type without a case here has no lock and counts as open.
        default:
            return true;
    }
}

// Expects IsOpen to have just returned true, as HandleClick ensures. The searches for an NPC or a
// position then find the same nonzero id that opened the row.
void GainApproachWidget::Go() const {
    switch (accessType) {
        case eAT_LotteryEgg:
            LeaveForTheWorld();
            LotteryEggUI::Instance().SetVisible(true);
            break;
        case eAT_StoreMUI:
            LeaveForTheWorld();
            // A source without parameters opens tab 1; otherwise the first parameter picks the
            // tab.
            StoreUI::Instance().ShowUIBySecretCategoryTab(
                params.empty() ? 1 : static_cast<std::uint32_t>(params.front()));
            break;
        case eAT_ArenaStore:
            LeaveForTheWorld();
            StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Arena);
            break;
        case eAT_PvpLeagueStore:
            LeaveForTheWorld();
            StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Master);
            break;
        case eAT_CrossServStore:
            LeaveForTheWorld();
            StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_CrossLeague);
            break;
        case eAT_ConsortiaStore:
            LeaveForTheWorld();
            StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Consorita);
            break;
        case eAT_Trainning:
            LeaveForTheWorld();
            ILObjectModel::GetSingleInstance("FixManager")
                .Invoke("OpenUIByFunctionTokenType", eFTT_ExpeditionAgainst);
            break;
        case eAT_TrainTower:
            LeaveForTheWorld();
            RuneTowerUI::Instance().SetVisible(true);
            break;
        case eAT_Club:
            LeaveForTheWorld();
            break;
        case eAT_SpriteCenter:
            LeaveForTheWorld();
            NpcStoreUI::Instance().ShowUI(ReachableNpc(params));
            break;
        case eAT_Synthesis:
            // Hides just this window and leaves others open, unlike the cases that leave for the
            // world.
            GainApproachUI::Instance().SetVisible(false);
            ItemPiecesMergeUI::Instance().Show(static_cast<std::uint32_t>(params.front()));
            break;
        case eAT_PetCarriedItem:
        case eAT_WildHarvest:
            LeaveForTheWorld();
            AutoWalkMgr::Instance().WalkToScenePosCfg(ReachablePosition(params));
            break;
        case eAT_PetConvert:
            OnClickedPetConvert();
            break;
        case eAT_GiftBag:
            // The window stays open beneath the chooser, and its current item is what the chooser
            // is asked for.
            ChooseFromGiftBag(params.front());
            break;
        case eAT_Duplicate:
            WorldNpcNewUI::Instance().ShowByCurrentMap();
            break;
        default:
            break;
    }
}

void GainApproachWidget::OnClickedPetConvert() const {
    GainApproachUI::Instance().SetVisible(false);
    PetNewConvertUI::Instance().Show(static_cast<std::uint32_t>(params.front()));
}

void GainApproachWidget::HandleClick() const {
    // Asked afresh instead of trusting the label, since items, quests or maps may have changed
    // after the last refresh.
    if (IsOpen()) {
        Go();
    } else {
        HintsUI::Instance().ShowByMsgId(RefusalKey());
    }
}

// Picks the hint for a closed row, the most specific reason first. A closed gift bag row means
// that none is held. For an NPC the quest is named even if its map is closed as well; other types,
// and NPCs whose quest is done, get the general text.
std::string_view GainApproachWidget::RefusalKey() const {
    if (accessType == eAT_GiftBag) {
        return "GainApproachWidget_5";
    }
    const Ref<NpcConfig> npc = accessType == eAT_NPCFight ? NpcOf(params) : nullptr;
    return npc && !PassesQuestGate(*npc) ? "GainApproachWidget_6" : "SystemNoOpen";
}

}  // namespace wm
