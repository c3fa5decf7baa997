#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class CommonTabContainer;
class PetContainer;
class PetIconWidget;
class PlayerPetDetailInfoContainer;
class PlayerPetInfoContainer;

/// One pet of the list, with its selection mark.
class SelectablePetIconWidget : public ListCell {
public:
    explicit SelectablePetIconWidget(Action<Ref<MSG::MsgPetInfo>> onSelect) : onSelect(std::move(onSelect)) {}

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, bool isSelected);

private:
    Ref<PetIconWidget> petIconWidget;
    Ref<MSG::MsgPetInfo> petInfo;
    Action<Ref<MSG::MsgPetInfo>> onSelect;
};

/// The chosen pet's model and its two pages, basic and cultivation.
class PlayerPetInfoRightContainer : public UIView {
public:
    enum Tab : int { kBasicTab = 0, kDetailTab = 1 };

    explicit PlayerPetInfoRightContainer(Handle<Node> root);

    void OnPreOpen();
    void OnPreClose();
    void OnSelectTab(int tab);
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);

private:
    Ref<PetContainer> petContainer;
    Ref<CommonTabContainer> tabContainer;
    Ref<PlayerPetInfoContainer> infoContainer;
    Ref<PlayerPetDetailInfoContainer> detailContainer;
    Ref<MSG::MsgPetInfo> selectedPetInfo;
};

/// The pets that a caller hands over, another player's team or the own, shown one at a time. Nothing is
/// asked of the server.
class PlayerPetInfoUI : public TBaseUI<PlayerPetInfoUI> {
public:
    using PetList = List<Ref<MSG::MsgPetInfo>>;

    /// Nothing opens for an empty list or an index outside it.
    void ShowUI(const Ref<PetList>& pets, int index);

    const Ref<MSG::MsgPetInfo>& GetSelectedPet() const { return selectedPet; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    using PetGrid = UIGridTemplate<int, SelectablePetIconWidget>;

    void Refresh(bool isReposition);
    void OnSelect(Ref<MSG::MsgPetInfo> pet);

    Ref<PetGrid> itemGrid;
    Ref<PlayerPetInfoRightContainer> rightContainer;
    Ref<PetList> petInfoList;
    Ref<MSG::MsgPetInfo> selectedPet;
};

}  // namespace wm
