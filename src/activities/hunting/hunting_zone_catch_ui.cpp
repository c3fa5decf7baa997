/*
 * Runs the quick-hunt window: it draws the met pets and the ball stocks, and turns taps into meet,
 * fight and catch requests. The widgets read shared state from HuntingZoneMgr, ItemMgr and
 * ValueMgr rather than keep counts of their own. A tap passes the local checks, then a guarded
 * action sends the request through HuntingZoneMgr, and a meet or catch reply comes back as an
 * event that redraws the right side. The fight subscription lives from Init to Release, the redraw
 * subscriptions from OnPreOpen to OnPreClose.
 */
#include "activities/hunting/hunting_zone_catch_ui.h"

#include "activities/hunting/hunting_zone_catch_left_container.h"

#include "activities/hunting/hunting_config.h"
#include "activities/hunting/hunting_zone_mgr.h"
#include "activities/store/store_config.h"
#include "activities/store/store_goods.h"
#include "activities/store/store_item_info.h"
#include "activities/store/store_item_widget.h"
#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "activities/vip/vip_tools.h"
#include "app/return_main_scene_mgr.h"
#include "app/values/value_mgr.h"
#include "config/common_rule_config.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "items/trade/buy_item_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_attr_widget.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/world/hunting_field.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/effect_tool.h"
#include "world/map/map_tool.h"
#include "world/stage/scene_config.h"

namespace wm {

WM_WINDOW(HuntingZoneCatchUI);

namespace {

using MetPet = Ref<MSG::MsgHuntingOneKeyMeetPetInfo>;

constexpr float kMeetGuard = 0.2F;
constexpr float kFightGuard = 1;
// Multiplies the four fixed step times in Appear, so a smaller value plays faster; the waits for
// the rank effects are not scaled.
constexpr float kSpeedRate = 0.5F;
constexpr float kRestScale = 1.5F;
constexpr float kPeakScale = 1.7F;
constexpr float kEffectPause = 0.05F;

// A fought pet need not be caught, so both flags are tested. The pet is not tested for null;
// HuntingZoneMgr leaves null entries out of its list.
bool IsWaiting(const MetPet& pet) {
    return !pet->isBattled && !pet->isCatched;
}

Ref<PetConfig> SpeciesOf(std::uint32_t petCfgId) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId));
}

std::uint32_t Tickets() {
    return ItemMgr::Instance().GetItemNumber(HuntingZoneCatchRightContainer::ONEKEY_MEET_PET_COST_ITEM);
}

// Without a VIP config the allowance is 0, which makes LeftToday 0 and sends OneKeyCatch down its
// VIP offer branch.
std::uint32_t Allowance() {
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    return vip ? vip->HuntingQuickCnt : 0;
}

// Moves evenly from the current x scale to the target: from 0 to 1.7 in 0.05 s, the point 0.025 s
// in gives 0.85. The node is tested again after each frame because it can go away while the
// coroutine is suspended.
Task ScaleTo(Handle<Node> node, float target, float seconds) {
    const float from = node->LocalScale().x;
    for (float spent = 0; spent < seconds && node; spent += Time::DeltaTime()) {
        node->SetLocalScale(Vec3(from + (target - from) * (spent / seconds)));
        co_await NextFrame();
    }
    // The last step in the loop still falls short of the target, so the exact value is set here.
    if (node) {
        node->SetLocalScale(Vec3(target));
    }
}

}  // namespace

HZCatchPetWidget::HZCatchPetWidget(Handle<Node> node)
    : UIView(std::move(node)), petIcon(MakeRef<PetIconWidget>(parentGO, false)) {
    // The action reads pet when it runs, not when it is made, so it can be built here before a pet
    // is shown. It does not test pet itself; Fight does that first.
    guardedFight = UILogicToolMgr::Instance().CreateNetBlockLimitAction(
        {this, [this] { HuntingZoneMgr::Instance().FightPetReq(pet->index); }}, MSG_HUNTINGFIELD_FIGHTPET_REQ,
        kFightGuard);
    OnClick({}, [this] { Fight(); });
}

// Keeps the message, since Fight and the rank tests work on it later. Being caught outranks being
// fought: with both flags set, CatchSprite shows while KillSprite and the mask stay off.
void HZCatchPetWidget::Refresh(const MetPet& met) {
    pet = met;
    const Ref<PetConfig> species = SpeciesOf(met->petCfgId);
    // An unknown species leaves the icon as it was, but the marks below are still set.
    if (species) {
        petIcon->Refresh(species->ID, species->PetStar, met->lv, ePetSexType::ePST_Male, false, 1);
    }
    const bool isFought = met->isBattled && !met->isCatched;
    ShowIfPresent("KillSprite", isFought);
    ShowIfPresent("CatchSprite", met->isCatched);
    petIcon->SetMask(isFought);
    parentGO->SetActive(true);
}

// False before the first Refresh and for a species that has no config.
bool HZCatchPetWidget::IsLegendary() const {
    const Ref<PetConfig> species = pet ? SpeciesOf(pet->petCfgId) : nullptr;
    return species && species->Rank == ePetRank::ePR_Orange;
}

bool HZCatchPetWidget::IsEpic() const {
    const Ref<PetConfig> species = pet ? SpeciesOf(pet->petCfgId) : nullptr;
    return species && species->Rank == ePetRank::ePR_Purple;
}

// A tap can come in any state, so a pet that was fought or caught is dropped here before a request
// is sent.
void HZCatchPetWidget::Fight() const {
    if (pet && IsWaiting(pet)) {
        guardedFight();
    }
}

HZCatchBallWidget::HZCatchBallWidget(Handle<Node> node)
    : UIView(std::move(node)), ballSprite(Bind<Sprite>("BallSprite")), numLabel(Bind<Label>("NumLabel")) {
    OnClick("AddButton", [this] { Buy(); });
}

// A missing cost row is kept as null and makes Refresh show a need of 0.
void HZCatchBallWidget::SetItemId(std::uint32_t itemId) {
    item = ItemConfigMgr::Instance().GetConfig(itemId);
    cost = HuntingQuickCatchConfigMgr::GetConfigByItemId(itemId);
    Refresh();
}

void HZCatchBallWidget::Refresh() {
    if (!item) {
        return;
    }
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(ballSprite, item->AtlasId);
    // Counts the met pets of the cost row's rank, fought and caught ones included, as CatchCost
    // does: three such pets at 2 balls each show a need of 6.
    std::uint32_t needed = 0;
    for (const MetPet& pet : HuntingZoneMgr::Instance().GetPetInfoList()) {
        const Ref<PetConfig> species = SpeciesOf(pet->petCfgId);
        if (cost && species && species->Rank == cost->PetRank) {
            needed += cost->CostItemNumber;
        }
    }
    numLabel->SetText(MsgCfgTool::GetMsgCfgFormat("HZCatchBallWidget_1",
                                                  ItemMgr::Instance().GetItemNumber(item->ID), needed));
}

// A ball that has no fixed store good, or an item not set yet, ends in a hint instead of the
// purchase box.
void HZCatchBallWidget::Buy() const {
    const Ref<StoreConfig> row = item ? StoreGoods::FindFixedGood(item->ID) : nullptr;
    if (!row) {
        HintsUI::Instance().ShowByMsgId("HZCatchBallWidget_0");
        return;
    }
    BuyItemUI::Instance().ShowBuyItemModule(
        MakeRef<StoreBuyItemModule>(MakeRef<ConfigStoreItemInfo>(row->ID)));
}

// Init runs on each show, before the window becomes visible, so what it does must bear repeating.
void HuntingZoneCatchUI::ShowUI() {
    Instance().CheckLoadResource();
    Instance().Init();
    Instance().SetVisible(true);
}

// The fight subscription is kept while hidden, so that a fight reply always sets the way back.
void HuntingZoneCatchUI::Init() {
    BaseUI::Init();
    // Taking the old subscription off first keeps it single however often ShowUI runs; otherwise
    // one fight reply would call OnFightPet several times.
    HuntingZoneMgr::Instance().OnFightPetAction.RemoveAll(this);
    HuntingZoneMgr::Instance().OnFightPetAction.Add(this, &HuntingZoneCatchUI::OnFightPet);
}

// Ends the one subscription that OnPreClose leaves in place.
void HuntingZoneCatchUI::Release() {
    HuntingZoneMgr::Instance().OnFightPetAction.RemoveAll(this);
    BaseUI::Release();
}

void HuntingZoneCatchUI::OnInitUICtrl() {
    // OnPreOpen and the event handlers use these three without a null test, so they must be built
    // before the window opens.
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BgContainer"), this);
    leftContainer = MakeRef<HuntingZoneCatchLeftContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<HuntingZoneCatchRightContainer>(BindNode("RightContainer"));
    OnClick("BgContainer/HelpButton", [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::HuntingQuick); });
}

HuntingZoneCatchRightContainer::HuntingZoneCatchRightContainer(Handle<Node> node) : UIView(std::move(node)) {
    // Nodes are numbered from 1 and the arrays from 0, so catchPetList[0] belongs to PetButton1;
    // the balls below follow the same pattern.
    for (int widget = 0; widget < kMetShown; ++widget) {
        catchPetList[widget] =
            MakeRef<HZCatchPetWidget>(BindNode(Format("PetContainer/PetButton{0}", widget + 1)));
    }
    for (std::size_t ball = 0; ball < catchBallList.size(); ++ball) {
        catchBallList[ball] =
            MakeRef<HZCatchBallWidget>(BindNode(Format("BallContainer/Widget{0}", ball + 1)));
    }
    onekeyMeetHint = BindNode("BlackSprite");
    couponCount = Bind<Label>("DownContainer/TicketSprite/Label");
    remainCountLabel = Bind<Label>("DownContainer/NumLabel");
    // OneKeyMeet uses this action both for the direct call and as the answer of its message box,
    // so both ways go through the guard.
    guardedMeet = UILogicToolMgr::Instance().CreateNetBlockLimitAction(
        [] { HuntingZoneMgr::Instance().OneKeyMeetReq(); }, MSG_HUNTINGFIELD_ONEKEYMEET_REQ, kMeetGuard);
    guardedCatch = UILogicToolMgr::Instance().CreateNetBlockLimitAction(
        [] { HuntingZoneMgr::Instance().OneKeyCatchPetReq(); }, MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, kMeetGuard);
    onekeyMeetButton = OnClick("DownContainer/BlueButton", [this] { OneKeyMeet(); });
    onekeyCatchButton = OnClick("DownContainer/YellowButton", [this] { OneKeyCatch(); });
}

void HuntingZoneCatchRightContainer::OnPreOpen() {
    for (std::size_t ball = 0; ball < catchBallList.size(); ++ball) {
        catchBallList[ball]->SetItemId(kBalls[ball]);
    }
}

void HuntingZoneCatchUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    backWidget->PreOpen();
    // Gives the balls their items before the first redraw, since a ball without an item draws
    // nothing.
    rightContainer->OnPreOpen();
    HuntingZoneMgr& zone = HuntingZoneMgr::Instance();
    // A change to the met pets replays the entrance; catches, item changes and value changes
    // redraw in place. The four handlers added here must be removed in OnPreClose, or the next
    // opening would add them a second time.
    zone.OnOneKeyMeetPetAction.Add(this, &HuntingZoneCatchUI::RefreshRightAnimated);
    zone.OnOneKeyCatchAction.Add(this, &HuntingZoneCatchUI::RefreshRightStill);
    ItemMgr::Instance().OnItemSyncAction.Add(this, &HuntingZoneCatchUI::RefreshRightStill);
    ValueMgr::Instance().OnValueChangeAction.Add(this, &HuntingZoneCatchUI::RefreshRightStill);
    UIContextMgr::Instance().Push(this);
    leftContainer->Refresh(true);
    rightContainer->Refresh(false);
}

void HuntingZoneCatchUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void HuntingZoneCatchUI::OnPreClose() {
    BaseUI::OnPreClose();
    backWidget->PreClose();
    HuntingZoneMgr::Instance().OnOneKeyMeetPetAction.RemoveAll(this);
    HuntingZoneMgr::Instance().OnOneKeyCatchAction.RemoveAll(this);
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
    ValueMgr::Instance().OnValueChangeAction.RemoveAll(this);
}

std::uint32_t HuntingZoneCatchUI::LeftToday() {
    const std::uint32_t used = ValueMgr::Instance().GetValueNumber(eValueType::eVT_HuntingQuick);
    // The comparison comes first because the unsigned subtraction would wrap: 3 used of 10 leaves
    // 7, while 12 used of 10 gives 0.
    return used < Allowance() ? Allowance() - used : 0;
}

// Fills the widgets by place in the list, not by the pet's index; places past the end are hidden,
// and an empty list brings up the hint.
void HuntingZoneCatchRightContainer::Refresh(bool playAnimation) {
    const auto pets = HuntingZoneMgr::Instance().GetPetInfoList();
    for (int widget = 0; widget < kMetShown; ++widget) {
        if (widget < pets.Count()) {
            catchPetList[widget]->Refresh(pets[widget]);
        } else {
            catchPetList[widget]->Clear();
        }
    }
    onekeyMeetHint->SetActive(pets.empty());
    for (const Ref<HZCatchBallWidget>& ball : catchBallList) {
        ball->Refresh();
    }
    // The 1 is the ticket count OneKeyMeet asks for; it turns the player away at 0.
    couponCount->SetText(Format("{0}/{1}", Tickets(), 1));
    remainCountLabel->SetText(Format("{0}/{1}", HuntingZoneCatchUI::LeftToday(), Allowance()));
    // A redraw without the animation leaves a running one to go on.
    if (playAnimation) {
        CoDelegator::Coroutine(Appear(), this);
    } else {
        for (const Ref<HZCatchPetWidget>& widget : catchPetList) {
            widget->GetSceneNode()->SetLocalScale(Vec3(kRestScale));
        }
    }
}

// Pops the pets in one after another. With kSpeedRate at 0.5, one takes about 0.05 s to grow,
// 0.075 s at the peak, 0.015 s to settle and 0.025 s of pause, 0.165 s in total before any effect.
Task HuntingZoneCatchRightContainer::Appear() {
    // Shrunk to nothing up front, or the later pets would stand at full size while the first one
    // grows.
    for (const Ref<HZCatchPetWidget>& widget : catchPetList) {
        widget->GetSceneNode()->SetLocalScale(Vec3(0));
    }
    for (const Ref<HZCatchPetWidget>& widget : catchPetList) {
        const Handle<Node> node = widget->GetSceneNode();
        co_await ScaleTo(node, kPeakScale, kSpeedRate * 0.1F);
        co_await Seconds(kSpeedRate * 0.15F);
        co_await ScaleTo(node, kRestScale, kSpeedRate * 0.03F);
        co_await Seconds(kSpeedRate * 0.05F);
        if (widget->IsLegendary()) {
            // The value returned by the effect call is used as its length in seconds, so the next
            // pet waits for that time plus 0.05 s.
            co_await Seconds(EffectTool::PlayUIEffectOnce(node, "UI_HuntingPetLegend") + kEffectPause);
        } else if (widget->IsEpic()) {
            co_await Seconds(EffectTool::PlayUIEffectOnce(node, "UI_HuntingPetEpic") + kEffectPause);
        }
    }
}

void HuntingZoneCatchRightContainer::OneKeyMeet() const {
    if (Tickets() == 0) {
        HintsUI::Instance().ShowByMsgId("HuntingZoneCatchRightContainer_0");
        return;
    }
    // A meet reply clears the manager's list, so pets still waiting would be lost; the player has
    // to confirm first. Fought or caught pets need no question.
    if (HuntingZoneMgr::Instance().GetPetInfoList().Any(IsWaiting)) {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                              MsgCfgTool::GetMsgByMsgId("HuntingZoneCatchRightContainer_1"),
                                              guardedMeet);
        return;
    }
    guardedMeet();
}

OrderedMap<std::uint32_t, std::uint32_t> HuntingZoneCatchUI::CatchCost() {
    OrderedMap<std::uint32_t, std::uint32_t> total;
    for (const MetPet& pet : HuntingZoneMgr::Instance().GetPetInfoList()) {
        const Ref<PetConfig> species = SpeciesOf(pet->petCfgId);
        const Ref<HuntingQuickCatchConfig> cost =
            species ? HuntingQuickCatchConfigMgr::Instance().GetConfig(species->Rank) : nullptr;
        if (cost) {
            // A new item starts from 0 in the map, so pets sharing an item add up: needs of 1 and
            // 1 for one item and 2 for another give totals of 2 and 2.
            total[cost->CostItemId] += cost->CostItemNumber;
        }
    }
    return total;
}

// The checks run from allowance to balls to pets, and the first that fails decides the message.
// With no pets met the cost map is empty, so the ball check passes and the last test answers.
void HuntingZoneCatchRightContainer::OneKeyCatch() {
    if (HuntingZoneCatchUI::LeftToday() == 0) {
        const Ref<VipConfig> highest = VipMsgBoxUITool::GetMaxVipCfg();
        // The highest level's allowance is passed beside the current one, or 0 when there is no
        // such config. If the tool reports no offer, a plain hint takes its place.
        const bool isOffered =
            VipMsgBoxUITool::ShowVipMsgBox(Allowance(), highest ? highest->HuntingQuickCnt : 0,
                                           [] { HuntingZoneCatchUI::Instance().SetVisible(false); });
        if (!isOffered) {
            HintsUI::Instance().ShowByMsgId("HuntingZoneCatchRightContainer_2");
        }
        return;
    }
    // The first item short of its total stops the request before anything is sent.
    for (const auto& [itemId, needed] : HuntingZoneCatchUI::CatchCost()) {
        if (ItemMgr::Instance().GetItemNumber(itemId) < needed) {
            HintsUI::Instance().ShowByMsgId("HuntingZoneCatchRightContainer_3");
            return;
        }
    }
    if (!HuntingZoneMgr::Instance().GetPetInfoList().Any(IsWaiting)) {
        HintsUI::Instance().ShowByMsgId("HuntingZoneCatchRightContainer_4");
        return;
    }
    guardedCatch();
}

// After the battle, the player comes back to this window.
void HuntingZoneCatchUI::OnFightPet(std::uint32_t) {
    // The stored callback captures nothing and goes through ShowUI, so coming back runs the
    // loading and Init steps again. The pet's index is not used.
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([] { HuntingZoneCatchUI::ShowUI(); });
}

}  // namespace wm
