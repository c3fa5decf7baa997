/*
 * Fills and shows the species window: a pet pane on the left and one of four tab contents on the
 * right. The first two ShowUI overloads turn an id or a pet record into PetInfoContainerData and
 * pass it to the third, which resets the tab state and selects the info tab. SelectTab switches
 * the button sprites and calls back into onTabClick, which refreshes a tab's content on its first
 * opening and shows it alone. containerData must be set before a tab is selected, since both the
 * refresh and the validity test read it.
 */
#include "pets/species/pet_info_ui.h"

#include "core/co_delegator.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/pet_tool.h"
#include "pets/species/pet_info_container.h"
#include "pets/species/pet_info_skill_containers.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

using enum ePetInfoTabType;

// Time between a ShowUI call and the left pane being filled and shown; the tabs do not wait for
// it.
constexpr float kDisplayDelaySeconds = 0.25F;

// Ties a tab to the path of its button below the tab container's node.
struct TabButton {
    ePetInfoTabType tab;
    const char* button;
};

// The constructor, SelectTab and SetTabVaild loop over this table, so a new tab needs a row here
// as well as a content in OnInitUICtrl.
constexpr TabButton kTabButtons[] = {{ePITT_Info, "InfoButton"},
                                     {ePITT_Skill, "SkillButton"},
                                     {ePITT_TM, "StudyButton"},
                                     {ePITT_EggSkill, "EggButton"}};

}  // namespace

// Only wires the buttons. No tab is selected until SelectTab is called.
PetInfoTabContainer::PetInfoTabContainer(Handle<Node> node, Action<ePetInfoTabType> onTabClick)
    : UIView(std::move(node)), onTabClick(std::move(onTabClick)) {
    for (const TabButton& entry : kTabButtons) {
        OnClick(entry.button, [this, tab = entry.tab] { SelectTab(tab); });
    }
}

void PetInfoTabContainer::SelectTab(ePetInfoTabType tab) {
    // A second click on the open tab does nothing. Clear resets tabType so that the next SelectTab
    // gets past this test.
    if (tab == tabType) {
        return;
    }
    // Stored before the callback runs, so GetTabType or a nested SelectTab already sees the new
    // tab.
    tabType = tab;
    for (const TabButton& entry : kTabButtons) {
        // For ePITT_Skill this shows "SkillButton/SelectSprite" and hides
        // "SkillButton/NoSelectSprite"; the other three buttons get the reverse.
        ShowIfPresent(Format("{0}/SelectSprite", entry.button), entry.tab == tab);
        ShowIfPresent(Format("{0}/NoSelectSprite", entry.button), entry.tab != tab);
    }
    if (onTabClick) {
        // Calling a local copy keeps the callable alive even if the handler replaces or destroys
        // the member.
        const auto action = onTabClick;
        action(tab);
    }
}

// Shows or hides the buttons only; the selected tab stays as it is. An empty isValid would throw
// when called.
void PetInfoTabContainer::SetTabVaild(const std::function<bool(ePetInfoTabType)>& isValid) {
    for (const TabButton& entry : kTabButtons) {
        ShowIfPresent(entry.button, isValid(entry.tab));
    }
}

WM_WINDOW(PetInfoUI);

void PetInfoUI::ShowUI(std::uint32_t petCfgId, ePetType form) {
    // An id without a config row opens nothing.
    if (const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId))) {
        ShowUI(MakeRef<PetInfoContainerData>(species, form), true, true);
    }
}

void PetInfoUI::ShowUI(const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<PetConfig> species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
    if (species) {
        ShowUI(MakeRef<PetInfoContainerData>(species, PetTool::GetPetTypeByMsgPetInfo(pet)), true, true);
    }
}

void PetInfoUI::ShowUI(Ref<PetInfoContainerData> data, bool, bool petColorWhite) {
    // The controls used below are created in OnInitUICtrl, so a failed load must end the call
    // before any of them is touched.
    if (!CheckLoadResource() || !data) {
        return;
    }
    containerData = std::move(data);
    // The dex button's road is the dex window itself, which opens this one without it.
    petDexButton->SetActive(false);
    // Closing in the meantime does not stop it.
    CoDelegator::DelaySecondsAction(kDisplayDelaySeconds, {this, [this, data = containerData, petColorWhite] {
                                                               // Uses the data captured at the ShowUI call, because
                                                               // containerData may have been replaced by the time
                                                               // this runs.
                                                               petContainer->RefreshBaseContainer(
                                                                   data, petColorWhite);
                                                               petContainer->SetVisible(true);
                                                           }});
    // Without this, tabs opened for the previous pet would count as filled and keep its content.
    initedContainers.clear();
    // The info tab may still be selected from the last showing; without the reset, SelectTab would
    // return early and never refresh it.
    tabContainer->Clear();
    tabContainer->SelectTab(ePITT_Info);
    tabContainer->SetTabVaild([this](ePetInfoTabType tab) { return checkTabVaild(tab); });
    SetVisible(true);
}

void PetInfoUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petContainer = MakeRef<PetContainer>(BindNode("LeftContainer/PetBaseInfoContainer"));
    tabTypeToContainerDict.Set(ePITT_Info,
                               MakeRef<PetInfoContainer>(BindNode("RightContainer/PetInfoContainer")));
    tabTypeToContainerDict.Set(ePITT_Skill,
                               MakeRef<PetInfoSkillContainer>(BindNode("RightContainer/PetSkillContainer")));
    tabTypeToContainerDict.Set(ePITT_TM,
                               MakeRef<PetInfoTMContainer>(BindNode("RightContainer/StudyContainer")));
    tabTypeToContainerDict.Set(ePITT_EggSkill,
                               MakeRef<PetInfoEggSkillContainer>(BindNode("RightContainer/EggContainer")));
    // Keeps the button's node, which ShowUI needs to switch the button off.
    petDexButton = OnClick("LeftContainer/PetDexButton", [this] { onClickPetDexButton(); })->GetNode();
    CloseOnClick("BackContainer/CloseButton");
    CloseOnClick("BackContainer/BlurButton");
    tabContainer = MakeRef<PetInfoTabContainer>(BindNode("TabContainer"),
                                                Action<ePetInfoTabType>{this, &PetInfoUI::onTabClick});
}

void PetInfoUI::OnPreClose() {
    TBaseUI::OnPreClose();
    petContainer->Clear();
    petContainer->SetVisible(false);
    // Clears every tab, opened or not. containerData and initedContainers are left for the next
    // ShowUI to replace.
    for (const Ref<IPetInfoContainer>& content : tabTypeToContainerDict.Values()) {
        content->Clear();
    }
}

void PetInfoUI::onClickPetDexButton() {
    if (containerData) {
        PetDexInfoUI::Instance().ShowUI(containerData->petCfg, false);
    }
    SetVisible(false);
}

void PetInfoUI::onTabClick(ePetInfoTabType tab) {
    const Ref<IPetInfoContainer> content = tabTypeToContainerDict.Get(tab);
    // Fills a tab on its first opening after ShowUI; later visits only change visibility.
    if (content && !initedContainers.Contains(tab)) {
        content->Refresh(containerData);
        initedContainers.push_back(tab);
    }
    for (const auto& [type, each] : tabTypeToContainerDict) {
        each->SetVisible(type == tab);
    }
}

bool PetInfoUI::checkTabVaild(ePetInfoTabType tab) const {
    const Ref<IPetInfoContainer> content = tabTypeToContainerDict.Get(tab);
    return content && content->IsVaild(containerData);
}

}  // namespace wm
