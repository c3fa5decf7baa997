/*
 * Runs one window whose main, formation and award pages share a resource and are switched by
 * turning their nodes on and off. An entry point loads the resource, shows the window, chooses the
 * pages and the phase of the back buttons, and then refreshes the page it wants seen. The open and
 * close hooks pass their work on to the back widget and the containers, and keep the handler for
 * sweep replies registered only while the window is open. The battle request combines two pages:
 * its teams come from the formation page and its difficulty from the main page.
 */
#include "pvp/expedition/train_challenge_ui.h"

#include "app/return_main_scene_mgr.h"
#include "core/co_delegator.h"
#include "engine/gui/controls/button.h"
#include "items/currency/currency_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/train_challenge_award_look_container.h"
#include "pvp/expedition/train_challenge_embattle_container.h"
#include "pvp/expedition/train_challenge_main_container.h"
#include "ui/hud/background_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr float kReopenDelay = 0.1F;

// Turns a sweep reply into display rows: items first, then diamonds, then gold. A currency of zero
// gets no row, so two items, 0 diamonds and 500 gold make three rows. A reply that grants nothing
// gives an empty list, which onSweepRes relies on.
RewardList SweepRewards(const MSG::MsgExpeditionSweepRes& reply) {
    RewardList rewards;
    for (const Ref<MSG::MsgItemNumberInfo>& item : reply.itemInfo) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item->itemId, item->itemNumber));
    }
    if (reply.getDiamond != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Diamond, 0, reply.getDiamond));
    }
    if (reply.getGold != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, reply.getGold));
    }
    return rewards;
}

// Places without a pet are skipped, so the result can be shorter than the input and its indexes no
// longer match the places: three places with the middle one empty give two ids.
List<std::uint64_t> PetIdsAt(const List<PetContainerPos>& places) {
    List<std::uint64_t> ids;
    for (const PetContainerPos& place : places) {
        if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(place)) {
            ids.push_back(pet->petObjId);
        }
    }
    return ids;
}

}  // namespace

WM_WINDOW(TrainChallengeUI);

TrainChallengeUIBackWidget::TrainChallengeUIBackWidget(Handle<Node> node, TrainChallengeUI& window,
                                                       eCurrencyUIType eCUIType)
    : UIView(std::move(node)), trainChallengeUI(&window), eCUIType(eCUIType) {
    window.Info()->closeAnimTypeMask = UIAnimType::GradualChange;
    mainBackButton = OnClick("BackButton1", [this] { trainChallengeUI->SetVisible(false); });
    embattleBackButton = OnClick("BackButton2", [this] { OnEmbattleBack(); });
}

// Exactly one back button is active after this call. Both formation phases share the second
// button, so its handler has to look at the stored phase when it is tapped.
void TrainChallengeUIBackWidget::SetPhase(std::uint32_t value) {
    phase = value;
    mainBackButton->GetNode()->SetActive(phase == kMainPhase);
    embattleBackButton->GetNode()->SetActive(phase != kMainPhase);
}

void TrainChallengeUIBackWidget::OnEmbattleBack() {
    if (phase == kSyncedEmbattlePhase) {
        trainChallengeUI->SetVisible(false);
    } else {
        trainChallengeUI->ShowUI(TrainChallengeUI::kMainTab);
    }
}

void TrainChallengeUIBackWidget::PreOpen() {
    MainUIBackWidget::PreOpenHanle(trainChallengeUI);
}

void TrainChallengeUIBackWidget::AfterOpen() {
    BackgroundUI::Instance().SetActive(true);
    CurrencyUI::Instance().SetRightPosition();
    CurrencyUI::Instance().ShowUIByOtherUI(true, eCUIType);
}

void TrainChallengeUIBackWidget::PreClose() {
    BackgroundUI::Instance().SetActive(false);
    CurrencyUI::Instance().ShowUIByOtherUI(false, eCurrencyUIType::eCUIT_Normal);
}

void TrainChallengeUI::OnInitUICtrl() {
    // Bound before the back widget is made, because that widget takes this node as its root and
    // looks up its two buttons from there.
    bgContainer = BindNode("BgContainer");
    backWidget = MakeRef<TrainChallengeUIBackWidget>(bgContainer, *this, eCurrencyUIType::eCUIT_Normal);
    mainContainer = MakeRef<TrainChallengeMainContainer>(BindNode("MainContainer"));
    embattleContainer = MakeRef<TrainChallengeEmbattleContainer>(BindNode("EmbattleContainer"));
    awardLookContainer = MakeRef<TrainChallengeAwardLookContainer>(BindNode("AwardLookContainer"));
    // The award page opens over the main page here: ShowPages is not called, so the main page
    // stays active beneath it.
    mainContainer->OnNpcAwardButtonClick.Add(
        this, [this](Ref<ExpeditionNpcConfig> npc) { awardLookContainer->Refresh(npc); });
    MainUIBackWidget::AddMutexBack(this);
}

// Also serves to change pages while the window is already open, as the second back button does. A
// tab other than the two handled here still makes the window visible but leaves the pages and the
// phase as they were.
void TrainChallengeUI::ShowUI(std::uint32_t tabType) {
    CheckLoadResource();
    SetVisible(true);
    if (tabType == kMainTab) {
        ShowPages(true, false);
        backWidget->SetPhase(TrainChallengeUIBackWidget::kMainPhase);
        mainContainer->Refresh();
    } else if (tabType == kEmbattleTab) {
        ShowPages(false, true);
        backWidget->SetPhase(TrainChallengeUIBackWidget::kEmbattlePhase);
        embattleContainer->Refresh(true);
    }
}

void TrainChallengeUI::ShowEmbattleUIWithExpeditionPetData() {
    CheckLoadResource();
    SetVisible(true);
    ShowPages(false, true);
    backWidget->SetPhase(TrainChallengeUIBackWidget::kSyncedEmbattlePhase);
    // The server's team has to be in place before the refresh, which would otherwise draw the page
    // from the data held before.
    embattleContainer->SyncExpeditionPetData();
    embattleContainer->Refresh(true);
}

void TrainChallengeUI::ShowAwardUIWithoutBg(const Ref<ExpeditionNpcConfig>& npc) {
    CheckLoadResource();
    // Must be set before SetVisible, since opening the window leads to OnAfterOpen, where the flag
    // is read. Set any later, the back widget's AfterOpen would already have brought up the
    // currency bar.
    skipNextBackWidgetOnAfterOpen = true;
    SetVisible(true);
    // The nodes are switched one by one because ShowPages would turn the border on and the award
    // page off, the reverse of what is wanted here.
    bgContainer->SetActive(false);
    mainContainer->SetActive(false);
    embattleContainer->SetActive(false);
    awardLookContainer->Refresh(npc);
}

// The award page is turned off on every switch, so one left open over the main page does not
// survive a change of tab.
void TrainChallengeUI::ShowPages(bool main, bool embattle) {
    bgContainer->SetActive(true);
    mainContainer->SetActive(main);
    embattleContainer->SetActive(embattle);
    awardLookContainer->SetActive(false);
}

List<PetContainerPos> TrainChallengeUI::GetPetContainerPosesByPetGroupIndex(
    std::uint32_t petGroupIndex) const {
    return embattleContainer->GetPetContainerPosesByPetGroupIndex(petGroupIndex);
}

// Reads the formation and the difficulty as they stand at the time of the call. Both containers
// are used without a null check, so OnInitUICtrl must have run first.
MSG::MsgExpeditionBattleReq TrainChallengeUI::GetBattlePackage() const {
    MSG::MsgExpeditionBattleReq request;
    request.petTeamId = PetIdsAt(GetPetContainerPosesByPetGroupIndex(0));
    request.backupPetId = PetIdsAt(GetPetContainerPosesByPetGroupIndex(1));
    request.diffculty = static_cast<std::uint32_t>(mainContainer->DiffcultyType());
    return request;
}

void TrainChallengeUI::RegisterReturnToMainScene() {
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([] {
        // The inner action captures nothing and looks the window up when the delay ends, so no
        // pointer to the window is held across the scene change.
        CoDelegator::DelaySecondsAction(kReopenDelay, [] { TrainChallengeUI::Instance().ShowUI(kMainTab); });
    });
}

void TrainChallengeUI::OnPreOpen() {
    MainUIBackWidget::PreOpenHanle(this);
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    // The callback names the main page whichever page is being opened, so coming back through it
    // does not restore the formation or award page.
    UIContextMgr::Instance().Push(this, [] { TrainChallengeUI::Instance().ShowUI(kMainTab); });
    BackgroundUI::Instance().SetActive(true);
    // The currency bar is put away while the window opens. The back widget's AfterOpen brings it
    // back, except when the award page is opened alone.
    CurrencyUI::Instance().ShowUIByOtherUI(false, eCurrencyUIType::eCUIT_Normal);
    embattleContainer->OnPreOpen();
    // Paired with the removal in OnPreClose. Both use this window as the key, and a sweep reply
    // that arrives after closing is not shown from here.
    NetMgr::Instance().RegMsgAction(MSG_EXPEDITION_SWEEP_RES, this, &TrainChallengeUI::onSweepRes);
}

void TrainChallengeUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    // The exchange reads and clears the flag in one step, so the skip covers a single opening and
    // the next ordinary one gets its currency bar again.
    if (std::exchange(skipNextBackWidgetOnAfterOpen, false)) {
        return;
    }
    backWidget->AfterOpen();
}

void TrainChallengeUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    mainContainer->OnPreClose();
    awardLookContainer->OnPreClose();
    NetMgr::Instance().UnRegMsgAction(MSG_EXPEDITION_SWEEP_RES, this);
}

void TrainChallengeUI::onSweepRes(Ref<MSG::MsgExpeditionSweepRes> reply) {
    const RewardList rewards = SweepRewards(*reply);
    if (!rewards.empty()) {
        RewardUI::Instance().ShowRewardUI(rewards, false);
    }
}

}  // namespace wm
