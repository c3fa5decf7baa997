/*
 * Declares the species window, its row of tab buttons and the interface through which the window
 * drives its tab contents. The window keeps the contents by tab type and hands them all the same
 * containerData. The tab row knows nothing of the contents and reports a newly selected tab
 * through its callback.
 */
#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "pets/pet_enums.h"
#include "pets/species/pet_container.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

enum class ePetInfoTabType : int {
    // The state after Clear, before a tab is selected; no button or content uses it.
    ePTTT_None = 0,
    ePITT_Info = 1,
    ePITT_Skill = 2,
    ePITT_TM = 3,
    ePITT_EggSkill = 4
};

/// A tab of the species window.
class IPetInfoContainer {
public:
    virtual ~IPetInfoContainer() = default;

    virtual void SetVisible(bool visible) = 0;
    // Decides whether the tab's button is shown for this data.
    virtual bool IsVaild(const Ref<PetInfoContainerData>& data) = 0;
    // Called at most once per tab after each ShowUI, when the tab is first opened.
    virtual void Refresh(const Ref<PetInfoContainerData>& data) = 0;
    // Must cope with a tab that was never refreshed, since closing clears them all.
    virtual void Clear() = 0;
};

/// The four tab buttons of the species window.
class PetInfoTabContainer : public UIView {
public:
    PetInfoTabContainer(Handle<Node> node, Action<ePetInfoTabType> onTabClick);

    void SelectTab(ePetInfoTabType tab);
    void SetTabVaild(const std::function<bool(ePetInfoTabType)>& isValid);
    void Clear() { tabType = ePetInfoTabType::ePTTT_None; }
    ePetInfoTabType GetTabType() const { return tabType; }

private:
    ePetInfoTabType tabType = ePetInfoTabType::ePTTT_None;
    Action<ePetInfoTabType> onTabClick;
};

/// A species in one form: its model on the left and its tabs on the right.
class PetInfoUI : public TBaseUI<PetInfoUI> {
public:
    void ShowUI(std::uint32_t petCfgId, ePetType form);
    void ShowUI(const Ref<MSG::MsgPetInfo>& pet);
    void ShowUI(Ref<PetInfoContainerData> containerData, bool isShowPetDexButton, bool petColorWhite);

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void onClickPetDexButton();
    void onTabClick(ePetInfoTabType tab);
    bool checkTabVaild(ePetInfoTabType tab) const;

    Ref<PetContainer> petContainer;
    Ref<PetInfoTabContainer> tabContainer;
    Handle<Node> petDexButton;
    OrderedMap<ePetInfoTabType, Ref<IPetInfoContainer>> tabTypeToContainerDict;
    // Tabs already refreshed with the current containerData.
    List<ePetInfoTabType> initedContainers;
    Ref<PetInfoContainerData> containerData;
};

}  // namespace wm
