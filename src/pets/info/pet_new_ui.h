#pragma once

#include <cstdint>

#include "core/time_mgr.h"
#include "engine/base/ordered_map.h"
#include "pets/info/pet_info_module.h"
#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"

namespace wm {

class MainUIBackWidget;
class PetComputerContainer;
class PetMainInfoContainer;
class PetTabContainer;
class Prefab;
class TeamPetContainer;

/// The player's own pets: the team row, the selected pet in the middle and one page about it.
class PetNewUI : public TBaseUI<PetNewUI>, public ITimeModule {
public:
    void Release() override;

    /// Opens the window, if it is closed, on that page; the tab stays asked for even where a gym refuses it.
    void ShowUIByTabType(ePetUITabType tab);

    /// Selects nothing where there is no pet.
    void SelectPetInfo(ePetContainerType container, std::uint32_t slot);

    ePetContainerType GetPetContainerType() const { return ePCT; }
    std::uint32_t GetCurrentPetIndex() const { return unIndex; }
    const Ref<MSG::MsgPetInfo>& GetCurrenctPetInfo() const { return msgPetInfo; }
    bool IsCurrentSelectPetEgg() const;

    Ref<TeamPetContainer> GetTeamPetContainer() const { return teamPetContainer; }
    Ref<PetComputerContainer> GetComputerContainer() const { return computerContainer; }
    Ref<PetMainInfoContainer> GetMainInfoContainer() const { return petMainInfoContainer; }

    /// None when no page of that class is registered.
    template <class T>
    Ref<T> GetPetUIInfoModule() const {
        for (const Ref<IPetInfoModule>& module : petInfoModuleDict.Values()) {
            if (const Ref<T> typed = module.template As<T>()) {
                return typed;
            }
        }
        return nullptr;
    }

    void PlayPetEffect(const Ref<Prefab>& effect);
    void OnTimeEvent(eTimeEventType kind) override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;
    void OnAfterClose() override;

private:
    void switchTabContanier(ePetUITabType tab);
    void ShowUIInfoModule(ePetUITabType tab);
    void SelectPetTeamFirstNoEggPet();
    void RefreshPages(const Ref<MSG::MsgPetInfo>& pet, bool isRepeat);
    void handleUpdatePetSelected(bool isTeamSync);
    void UpdateRedSprite();
    void OnSystemFunctionUpdateAction();
    void OnTeamPetInfoSyncAction();
    void OnBagPetInfoSyncAction();
    void OnComputerClosed();
    void openUIByLast();
    void SelectLastPet();
    void OpenDex() const;

    Ref<MainUIBackWidget> backWidget;
    Ref<PetMainInfoContainer> petMainInfoContainer;
    Ref<TeamPetContainer> teamPetContainer;
    Ref<PetTabContainer> petTabContainer;
    OrderedMap<ePetUITabType, Ref<IPetInfoModule>> petInfoModuleDict;
    Ref<PetComputerContainer> computerContainer;
    Handle<Node> petDexButton;

    ePetContainerType ePCT = ePetContainerType::ePCT_NoneContainer;
    std::uint32_t unIndex = 0;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    ePetUITabType tabType = ePetUITabType::ePUITT_BaseInfo;
    ePetUITabType lastTabType = ePetUITabType::ePUITT_BaseInfo;
    std::uint64_t lastPetId = 0;
    bool isPushOpen = false;
    /// Frames dispatched by the end of the opening: the after-open finds the opening's pages as they were
    /// unless one came since.
    std::uint64_t framesAtOpening = 0;
    /// While the after-open selects the pet the opening selected, with nothing come since.
    bool isOpeningRepeated = false;
};

}  // namespace wm
