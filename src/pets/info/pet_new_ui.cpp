#include "pets/info/pet_new_ui.h"

#include "activities/events/seven_day/seven_day_activity_ui.h"
#include "battle/team/team_pet_container.h"
#include "core/edition.h"
#include "engine/gui/controls/button.h"
#include "items/item_mgr.h"
#include "net/net_mgr.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/growth/degree/pet_degree_info_module.h"
#include "pets/growth/intimacy/pet_intimacy_info_module.h"
#include "pets/growth/pet_evolved_info_module.h"
#include "pets/growth/star/pet_reinforce_info_module.h"
#include "pets/growth/star/pet_star_info_module.h"
#include "pets/growth/training/pet_train_info_module.h"
#include "pets/info/pet_main_info_container.h"
#include "pets/info/pet_new_base_info_module.h"
#include "pets/info/pet_rune_info_module.h"
#include "pets/info/pet_tab_container.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/stats/pet_extra_value_mgr.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/windows/quest_info_ui.h"
#include "runes/rune_mgr.h"
#include "ui/hud/icons/main_bottom_icon_container.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"

namespace wm {
namespace {

using enum ePetUITabType;
using enum eFunctionTokenType;

struct TabRule {
    ePetUITabType tab;
    eFunctionTokenType function;
};

// The tabs that follow a function; the base page's is always shown.
constexpr TabRule kTabFunctions[] = {
    {ePUITT_Rune, eFTT_Rune},   {ePUITT_Star, eFTT_PetReinforce}, {ePUITT_Intimacy, eFTT_Intimacy},
    {ePUITT_Train, eFTT_Train}, {ePUITT_Degree, eFTT_PetDegree},
};

// The order in which the tabs take their red points.
constexpr ePetUITabType kRedPointTabs[] = {ePUITT_BaseInfo, ePUITT_Rune,  ePUITT_Star,
                                           ePUITT_Intimacy, ePUITT_Train, ePUITT_Degree};

// The evolution and merge pages have no tab: each is opened by a button of its own while its function is
// open, and merging also by asking for its page.
struct PageButton {
    const char* path;
    ePetUITabType tab;
    eFunctionTokenType function;
};

constexpr PageButton kPageButtons[] = {
    {"EvolvedButton", ePUITT_Evolved, eFTT_PetEvolution},
    {"ReinforceButton", ePUITT_Reinforce, eFTT_PetReinforce},
};

bool IsEgg(const Ref<MSG::MsgPetInfo>& pet) {
    return pet && pet->isEgg;
}

}  // namespace

WM_WINDOW(PetNewUI);

void PetNewUI::Release() {
    if (computerContainer) {
        computerContainer->Release();
    }
    PetMgr::Instance().OnTeamPetInfoSyncAction.RemoveAll(this);
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
    TBaseUI::Release();
}

void PetNewUI::ShowUIByTabType(ePetUITabType tab) {
    if (!CheckLoadResource()) {
        return;
    }
    switchTabContanier(tab);
    if (!IsVisible()) {
        SetVisible(true);
    }
}

void PetNewUI::SelectPetInfo(ePetContainerType container, std::uint32_t slot) {
    // The storage panel's info box follows the position, pet or not.
    computerContainer->RefrePetInfoContainer(container, slot);
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfo(container, slot);
    if (!pet) {
        return;
    }
    const bool isRepeat = isOpeningRepeated && container == ePCT && slot == unIndex && pet == msgPetInfo;
    ePCT = container;
    unIndex = slot;
    if (container == ePetContainerType::ePCT_TeamContainer) {
        teamPetContainer->SetSelect(static_cast<int>(slot));
    }
    PetExtraValueMgr::Instance().FillPetExtraVal(pet);
    msgPetInfo = pet;
    RefreshPages(pet, isRepeat);
    petMainInfoContainer->Refresh(container, slot, pet);
    UpdateRedSprite();
    lastPetId = pet->petObjId;
    // The dex button follows its function here too: hidden at every selection, it would be gone once the
    // team sync after the open animation selects the pet again.
    petDexButton->SetActive(FunctionTokenMgr::Instance().IsOpenSysFunc(eFTT_PetDex));
}

// A hidden page given again the record it holds, with nothing come since, would draw what it shows: only the
// shown page and the main panel, which the opening's later steps change, are drawn again.
void PetNewUI::RefreshPages(const Ref<MSG::MsgPetInfo>& pet, bool isRepeat) {
    for (const Ref<IPetInfoModule>& module : petInfoModuleDict.Values()) {
        if (isRepeat && !module->IsVisible()) {
            continue;
        }
        if (pet->isEgg) {
            module->Clear();
        } else {
            module->Refresh(pet);
        }
    }
}

bool PetNewUI::IsCurrentSelectPetEgg() const {
    return IsEgg(msgPetInfo);
}

void PetNewUI::PlayPetEffect(const Ref<Prefab>& effect) {
    petMainInfoContainer->PlayPetEffect(effect);
}

void PetNewUI::OnTimeEvent(eTimeEventType kind) {
    petMainInfoContainer->OnTimeEvent(kind);
    teamPetContainer->OnTimeEvent(kind);
}

void PetNewUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    petMainInfoContainer = MakeRef<PetMainInfoContainer>(BindNode("PetMainContainer"));
    teamPetContainer = MakeRef<TeamPetContainer>(BindNode("PetTeamContainer"), false);
    petTabContainer = MakeRef<PetTabContainer>(BindNode("TabContainer"),
                                               Action<ePetUITabType>{this, &PetNewUI::ShowUIInfoModule});
    petInfoModuleDict.Set(ePUITT_BaseInfo,
                          MakeRef<PetNewBaseInfoModule>(BindNode("PetContainer/PetInfoContainer")));
    petInfoModuleDict.Set(ePUITT_Degree,
                          MakeRef<PetDegreeInfoModule>(BindNode("PetContainer/StageContainer")));
    petInfoModuleDict.Set(ePUITT_Star, MakeRef<PetStarInfoModule>(BindNode("PetContainer/StarContainer")));
    petInfoModuleDict.Set(ePUITT_Intimacy,
                          MakeRef<PetIntimacyInfoModule>(BindNode("PetContainer/IntimacyContainer")));
    petInfoModuleDict.Set(ePUITT_Train, MakeRef<PetTrainInfoModule>(BindNode("PetContainer/TrainContainer")));
    petInfoModuleDict.Set(ePUITT_Rune, MakeRef<PetRuneInfoModule>(BindNode("PetContainer/RuneContainer")));
    // After the six tabs, so that every walk meets those in their own order; the window drives these two as
    // it drives the tabs, and the storage panel and the evolution chain find them by their class.
    petInfoModuleDict.Set(ePUITT_Evolved,
                          MakeRef<PetEvolvedInfoModule>(BindNode("PetContainer/EvolvedContainer")));
    petInfoModuleDict.Set(ePUITT_Reinforce,
                          MakeRef<PetReinforceInfoModule>(BindNode("PetContainer/ReinforceContainer")));
    for (const PageButton& page : kPageButtons) {
        const ePetUITabType tab = page.tab;
        OnClick(page.path, [this, tab] { petTabContainer->ShowTabInfo(tab); });
    }
    computerContainer = MakeRef<PetComputerContainer>(BindNode("ComputerPanel/PetContainer"),
                                                      Action<>{this, &PetNewUI::OnComputerClosed});
    petDexButton = OnClick("PetDexButton", [this] { OpenDex(); })->GetNode();
    // Its team's and storage's icons, and the dex's that it leads to: read as the game loads the window on
    // its way into the world, not at a first open.
    PetTool::LoadPetIconAtlases();
    // For the red points, which follow the team and the bag while the window is closed too.
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &PetNewUI::OnTeamPetInfoSyncAction);
    ItemMgr::Instance().OnItemSyncAction.Add(this, &PetNewUI::UpdateRedSprite);
}

void PetNewUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    PetMgr::Instance().OnBagPetInfoSyncAction.Add(this, &PetNewUI::OnBagPetInfoSyncAction);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this,
                                                                  &PetNewUI::OnSystemFunctionUpdateAction);
    RuneMgr::Instance().OnRuneUpdateAction.Add(this, [this](std::uint32_t) { UpdateRedSprite(); });
    TimeMgr::Instance().RegisterTimeModule(this);
    for (const Ref<IPetInfoModule>& module : petInfoModuleDict.Values()) {
        module->GetSceneNode()->SetActive(false);
    }
    if (!isPushOpen) {
        SelectPetTeamFirstNoEggPet();
        switchTabContanier(tabType);
    }
    OnBagPetInfoSyncAction();
    computerContainer->SetVisible(false, false);
    computerContainer->RefreshTeamContainer();
    if (isPushOpen) {
        SelectLastPet();
    }
    OnSystemFunctionUpdateAction();
    teamPetContainer->Refresh();
    handleUpdatePetSelected(false);
    UIContextMgr::Instance().Push(this, {this, &PetNewUI::openUIByLast});
    isPushOpen = false;
    framesAtOpening = NetMgr::Instance().DispatchedFrames();
}

void PetNewUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    // A hidden page takes no touch: only the server can have changed what it shows since the opening.
    isOpeningRepeated = NetMgr::Instance().DispatchedFrames() == framesAtOpening;
    OnTeamPetInfoSyncAction();
    isOpeningRepeated = false;
    backWidget->RightOpen(true);
}

void PetNewUI::OnPreClose() {
    TBaseUI::OnPreClose();
    PetMgr::Instance().OnBagPetInfoSyncAction.RemoveAll(this);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.RemoveAll(this);
    RuneMgr::Instance().OnRuneUpdateAction.RemoveAll(this);
    TimeMgr::Instance().UnRegisterTimeModule(this);
    backWidget->PreClose();
    // Closing the panel falls back to a team pet, which is not the pet to come back to.
    const std::uint64_t shownPetId = lastPetId;
    computerContainer->SetVisible(false, false);
    lastPetId = shownPetId;
    petMainInfoContainer->Clear();
    petMainInfoContainer->SetVisible(false);
    // The shown page's close hook runs at the next tab switch, not here.
    for (const Ref<IPetInfoModule>& module : petInfoModuleDict.Values()) {
        module->Clear();
    }
    lastTabType = tabType;
    ePCT = ePetContainerType::ePCT_NoneContainer;
    unIndex = 0;
    msgPetInfo = nullptr;
    tabType = ePUITT_BaseInfo;
}

void PetNewUI::OnAfterClose() {
    TBaseUI::OnAfterClose();
    // The pet red points of the quest and seven-day windows.
    QuestInfoUI::Instance().RefreshPetInfoRedPoint();
    SevenDayActivityUI::Instance().RefreshPetInfoRedPoint();
}

void PetNewUI::switchTabContanier(ePetUITabType tab) {
    // Remembered even when a gym refuses it, so the next opening refuses it again.
    tabType = tab;
    petTabContainer->ShowTabInfo(tab);
}

// Every page is closed, shown or not, before the asked one opens.
void PetNewUI::ShowUIInfoModule(ePetUITabType tab) {
    for (const Ref<IPetInfoModule>& module : petInfoModuleDict.Values()) {
        module->SetVisible(false);
    }
    const Ref<IPetInfoModule> shown = petInfoModuleDict.Get(tab);
    if (shown && msgPetInfo && !msgPetInfo->isEgg) {
        shown->SetVisible(true);
    }
    petMainInfoContainer->SetVisible(true);
}

void PetNewUI::SelectPetTeamFirstNoEggPet() {
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (!pet->isEgg) {
            return SelectPetInfo(ePetContainerType::ePCT_TeamContainer, slot);
        }
    }
    SelectPetInfo(ePetContainerType::ePCT_TeamContainer, 1);
}

void PetNewUI::handleUpdatePetSelected(bool isTeamSync) {
    if (!msgPetInfo) {
        return;
    }
    // A storage pet that moved into the team is followed there.
    if (computerContainer->IsVisible() && ePCT == ePetContainerType::ePCT_BagContainer) {
        for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
            if (pet->petObjId == msgPetInfo->petObjId) {
                return SelectPetInfo(ePetContainerType::ePCT_TeamContainer, slot);
            }
        }
    }
    std::uint32_t keptSlot = 0;
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (pet->petObjId == msgPetInfo->petObjId) {
            keptSlot = slot;
            break;
        }
        keptSlot = std::max(keptSlot, slot);
    }
    if (keptSlot != 0 && isTeamSync) {
        SelectPetInfo(ePetContainerType::ePCT_TeamContainer, keptSlot);
    }
}

void PetNewUI::UpdateRedSprite() {
    if (Edition::IsVest() || !petTabContainer) {
        return;
    }
    for (const ePetUITabType tab : kRedPointTabs) {
        petTabContainer->GetPetTabWidget(tab)->SetRedSprite(petInfoModuleDict.Get(tab)->IsHaveRedPoint());
    }
    bool isHaveRedPoint = false;
    for (const Ref<MSG::MsgPetInfo>& pet : PetMgr::Instance().GetTeamAllPetInfo().Values()) {
        isHaveRedPoint = isHaveRedPoint || PetLogicTool::IsPetHaveRedPoint(pet);
    }
    if (const Ref<MainBottomIconItem> icon =
            MainIconUI::Instance().GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Computer)) {
        icon->SetRedPoint(isHaveRedPoint);
    }
}

void PetNewUI::OnSystemFunctionUpdateAction() {
    const FunctionTokenMgr& functions = FunctionTokenMgr::Instance();
    petDexButton->SetActive(functions.IsOpenSysFunc(eFTT_PetDex));
    for (const TabRule& rule : kTabFunctions) {
        petTabContainer->GetPetTabWidget(rule.tab)->SetVisible(functions.IsOpenSysFunc(rule.function));
    }
    for (const PageButton& page : kPageButtons) {
        ShowIfPresent(page.path, functions.IsOpenSysFunc(page.function));
    }
    for (const Ref<IPetInfoModule>& module : petInfoModuleDict.Values()) {
        module->OnSystemFunctionUpdateAction();
    }
    computerContainer->OnSystemFunctionUpdateAction();
    petMainInfoContainer->OnSystemFunctionUpdateAction();
    UpdateRedSprite();
}

void PetNewUI::OnTeamPetInfoSyncAction() {
    UpdateRedSprite();
    if (IsVisible()) {
        teamPetContainer->Refresh();
        handleUpdatePetSelected(true);
        computerContainer->onTeamInfoUpdate();
    }
}

void PetNewUI::OnBagPetInfoSyncAction() {
    computerContainer->Refresh(false);
    handleUpdatePetSelected(false);
    if (ePCT != ePetContainerType::ePCT_BagContainer || !msgPetInfo) {
        return;
    }
    // A sync brings new records, so the pet shown is looked up again (else its lock mark and the record
    // other windows read would stay as they were); one that left gives way.
    const Ref<PetContainerPos> pos = PetMgr::Instance().GetPetContainerPosByPetId(msgPetInfo->petObjId);
    if (pos && pos->ePCT == ePetContainerType::ePCT_BagContainer) {
        SelectPetInfo(pos->ePCT, pos->index);
    } else if (!pos) {
        SelectPetTeamFirstNoEggPet();
    }
}

void PetNewUI::OnComputerClosed() {
    if (ePCT == ePetContainerType::ePCT_BagContainer || IsEgg(msgPetInfo)) {
        SelectPetTeamFirstNoEggPet();
    }
}

// The back stack reopens the window on the pet and the tab it showed last, while that pet is still owned.
void PetNewUI::openUIByLast() {
    if (IsVisible()) {
        return;
    }
    isPushOpen = lastPetId != 0 && PetMgr::Instance().GetPetContainerPosByPetId(lastPetId);
    if (isPushOpen) {
        tabType = lastTabType;
    }
    SetVisible(true);
    isPushOpen = false;
}

void PetNewUI::SelectLastPet() {
    const Ref<PetContainerPos> pos = PetMgr::Instance().GetPetContainerPosByPetId(lastPetId);
    if (!pos) {
        SelectPetTeamFirstNoEggPet();
    } else if (pos->ePCT == ePetContainerType::ePCT_BagContainer) {
        computerContainer->SetVisible(true, false);
        SelectPetInfo(pos->ePCT, pos->index);
    } else {
        SelectPetInfo(pos->ePCT, pos->index);
    }
    switchTabContanier(tabType);
}

// An egg opens the dex on the first species.
void PetNewUI::OpenDex() const {
    const int species = msgPetInfo && !msgPetInfo->isEgg ? static_cast<int>(msgPetInfo->petCfgId) : 1;
    if (const Ref<PetConfig> row = PetConfigMgr::Instance().GetConfig(species)) {
        PetDexInfoUI::Instance().ShowUI(row, false);
    }
}

}  // namespace wm
