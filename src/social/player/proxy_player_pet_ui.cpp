/*
 * Shows the team pets of another player: a row of slots, the chosen pet's main view and the pages
 * behind the tabs. Replies from the player manager replace the pet list, and slots counted from 1
 * index it. Choosing a slot fills the pages together, so a tab click just changes which one is
 * visible; it runs through the tab container, which marks the button and calls back into the
 * window. The item cells at the end open this window on their slot.
 */
#include "social/player/proxy_player_pet_ui.h"

#include "battle/team/team_pet_container.h"
#include "engine/base/format.h"
#include "pets/info/pet_main_info_container.h"
#include "pets/info/pet_new_base_info_module.h"
#include "pets/info/pet_skill_info_module.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/player_info.pb.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/widgets/common_tab_container.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

using enum ePetUITabType;

constexpr int kTabs = 5;

}  // namespace

WM_WINDOW(ProxyPlayerPetUI);

ProxyPlayerPetTabContainer::ProxyPlayerPetTabContainer(Handle<Node> node, Action<ePetUITabType> onShowPage)
    : UIView(std::move(node)), onShowPage(std::move(onShowPage)) {
    // The number names the button's node and is also the tab's enum value, so the order of the
    // buttons must match ePetUITabType.
    for (int number = 1; number <= kTabs; ++number) {
        const auto tab = static_cast<ePetUITabType>(number);
        petTabDict.Set(tab, MakeRef<CommonTabButton>(BindNode(Format("TabButton{0}", number)), number,
                                                     [this, tab](int) { ShowTabInfo(tab); }));
    }
}

// The rune, evolution and reinforcement tabs have no page here: the page shown stays.
void ProxyPlayerPetTabContainer::ShowTabInfo(ePetUITabType tab) {
    for (const Ref<CommonTabButton>& button : petTabDict.Values()) {
        button->SetSelect(false);
    }
    if (petTabDict.Contains(tab)) {
        petTabDict.At(tab)->SetSelect(true);
    }
    onShowPage(tab);
}

void ProxyPlayerPetUI::Init() {
    TBaseUI::Init();
    // Bound from Init to Release and not per opening, so a reply that comes before the window is
    // shown can still fill the list ShowPet reads.
    ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.Add(this,
                                                              &ProxyPlayerPetUI::OnProxyPlayerInfoResAction);
}

void ProxyPlayerPetUI::Release() {
    TBaseUI::Release();
    ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.RemoveAll(this);
}

void ProxyPlayerPetUI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    petMainInfoContainer = MakeRef<PetMainInfoContainer>(BindNode("PetMainContainer"));
    teamPetContainer = MakeRef<TeamPetContainer>(BindNode("PetTeamContainer"), true);
    petTabContainer = MakeRef<ProxyPlayerPetTabContainer>(
        BindNode("TabContainer"), Action<ePetUITabType>{this, &ProxyPlayerPetUI::ShowUIInfoModule});
    // A page put in this table is refreshed, cleared and shown by its tab without further code.
    petInfoModuleDict.Set(ePUITT_BaseInfo,
                          MakeRef<PetNewBaseInfoModule>(BindNode("PetContainer/PetInfoContainer")));
    petInfoModuleDict.Set(ePUITT_Skill,
                          MakeRef<PetSkillInfoModule>(BindNode("PetContainer/SkillContainer"), false));
    teamPetContainer->Refresh(petInfoList);
}

// Every reply, of whichever player, replaces the row; the chosen pet's pages stay until a cell is touched.
void ProxyPlayerPetUI::OnProxyPlayerInfoResAction(Ref<MSG::MsgProxyPlayerInfoRes> reply) {
    if (!reply || !CheckLoadResource()) {
        return;
    }
    petInfoList = reply->teamPetInfos;
    teamPetContainer->Refresh(petInfoList);
}

void ProxyPlayerPetUI::SelectTeamPetInfo(std::uint32_t slot) {
    // With three pets, slots 1 to 3 pass and slot 3 reads index 2; 0 and 4 return with the present
    // choice untouched. The range is tested before the resource check.
    if (slot == 0 || slot > static_cast<std::uint32_t>(petInfoList.Count()) || !CheckLoadResource()) {
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = petInfoList[static_cast<int>(slot) - 1];
    ClearPages();
    msgPetInfo = pet;
    unIndex = slot;
    for (const Ref<IPetInfoModule>& page : petInfoModuleDict.Values()) {
        // Hidden pages are filled as well, because ShowUIInfoModule does not refresh the page it
        // shows.
        page->Refresh(pet);
    }
    petMainInfoContainer->Refresh(ePetContainerType::ePCT_TeamContainer, slot, pet);
    petMainInfoContainer->SetVisible(true);
    teamPetContainer->SetSelect(static_cast<int>(slot));
}

void ProxyPlayerPetUI::ShowPet(std::uint32_t slot) {
    // The choice is made before the window opens and survives it, as OnPreOpen resets the tab but
    // not the pet. A slot out of range still opens the window, without a new choice.
    SelectTeamPetInfo(slot);
    SetVisible(true);
}

void ProxyPlayerPetUI::ShowUIByTabType(ePetUITabType tab) {
    if (!CheckLoadResource()) {
        return;
    }
    switchTabContanier(tab);
    SetVisible(true);
}

void ProxyPlayerPetUI::switchTabContanier(ePetUITabType tab) {
    tabType = tab;
    petTabContainer->ShowTabInfo(tab);
}

void ProxyPlayerPetUI::ShowUIInfoModule(ePetUITabType tab) {
    // Tested before the loop, so a tab without a page does not leave every page hidden.
    if (!petInfoModuleDict.Contains(tab)) {
        return;
    }
    for (const Ref<IPetInfoModule>& page : petInfoModuleDict.Values()) {
        page->SetVisible(false);
    }
    petInfoModuleDict.At(tab)->SetVisible(true);
}

// Every opening starts on the base page, whichever tab was asked for before.
void ProxyPlayerPetUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    switchTabContanier(ePUITT_BaseInfo);
}

void ProxyPlayerPetUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

// Forgets the chosen pet but keeps petInfoList, so a slot can be chosen at the next opening
// without a new reply.
void ProxyPlayerPetUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    petMainInfoContainer->Clear();
    ClearPages();
    msgPetInfo = nullptr;
    unIndex = 0;
    tabType = ePUITT_BaseInfo;
}

void ProxyPlayerPetUI::ClearPages() {
    for (const Ref<IPetInfoModule>& page : petInfoModuleDict.Values()) {
        page->Clear();
    }
}

PPInfoUIPetItem::PPInfoUIPetItem(Handle<Node> node) : UIView(std::move(node)) {
    petIconWidget = MakeRef<PetIconWidget>(parentGO, false);
    OnClick({}, [this] {
        // Tested at the click, so an empty cell does nothing. Just the slot is passed on; the
        // window takes the pet from its own list.
        if (msgPetInfo) {
            ProxyPlayerPetUI::Instance().ShowPet(petIndex);
        }
    });
}

void PPInfoUIPetItem::Refresh(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet) {
    // Clearing first leaves the icon blank for a null pet or one without a config. A pet without a
    // config is still remembered, so its cell answers clicks.
    Clear();
    petIndex = slot;
    msgPetInfo = pet;
    if (pet && PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId))) {
        petIconWidget->Refresh(pet);
    }
}

void PPInfoUIPetItem::Clear() {
    petIconWidget->Clear();
    petIndex = 0;
    msgPetInfo = nullptr;
}

}  // namespace wm
