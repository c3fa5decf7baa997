#pragma once

#include <cstdint>

#include "pets/items/pet_use_item_tools.h"
#include "pets/pet_container_pos.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPetOneKeyUpLvRes;
}  // namespace MSG

namespace wm {

class Label;
class PetUseItemItemContainer;
class PetUseItemPetContainer;

/// Uses pet items of one kind on one pet of the team or the storage, by tap or by holding, with a preview;
/// for experience also the one-key level-up.
class PetUseItemUI : public TBaseUI<PetUseItemUI> {
public:
    /// Opens nothing without a pet.
    void Show(const Ref<MSG::MsgPetInfo>& pet, PetUseItemTypes kind);
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, PetUseItemTypes kind);
    static std::string GetString(PetUseItemTypes kind);

    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return petInfo; }
    /// Empty when the player no longer has the pet.
    Ref<PetContainerPos> GetPetContainerPos() const;
    /// The preview of a count being held down.
    void OnUseItem(const Ref<ItemConfig>& item, std::uint32_t count, const Ref<MSG::MsgPetInfo>& preview);
    /// Uses are sent by the cells themselves; this does nothing.
    void PushUseItemMessage() {}

    void Run() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnAfterClose() override;

private:
    void RefreshAgain();
    void OnPetSync();
    void OnOneKeyLvUpRes(Ref<MSG::MsgPetOneKeyUpLvRes> reply);

    Ref<PetUseItemPetContainer> petContainer;
    Ref<PetUseItemItemContainer> itemContainer;
    Ref<MSG::MsgPetInfo> petInfo;
    PetUseItemTypes useItemType = PetUseItemTypes::Characterstic;
    Handle<Label> title;
    std::uint32_t startPetLv = 0;
};

}  // namespace wm
