#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "pets/info/pet_info_module.h"

namespace wm {

class Button;
class Label;
class PetInfoModuleAttrLabel;
class PetReinforceMaterialWidget;

/// The merge page of the pet window: the pet rises a star by giving up stored pets of its own star, with
/// items and gold. The storage panel opens beside it and hands over the pets the player checks.
class PetReinforceInfoModule : public IPetInfoModule {
public:
    static constexpr int kMaterials = 5;
    static constexpr int kStarSprites = 6;
    static constexpr std::uint32_t kTopMergeStar = 29;

    explicit PetReinforceInfoModule(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet) override;
    bool IsHaveRedPoint() const override;
    void Clear() override;
    void OnPreOpen() override;
    void OnPreClose() override;

    /// Whether the stored pet became a material.
    bool BagPetClicked(std::uint32_t storagePosition, const Ref<MSG::MsgPetInfo>& pet);
    void UnCheck(std::uint32_t storagePosition);
    bool IsSelectPetPos(std::uint32_t storagePosition) const;

    void setFromStarNumber(int count) { ShowStars(fromStarSpriteList, count); }
    void setToStarNumber(int count) { ShowStars(toStarSpriteList, count); }

protected:
    void RefreshShown() override;

private:
    static void ShowStars(const List<Handle<Node>>& sprites, int count);

    void ShowTop();
    void ShowStep(const Ref<struct PetUpStarLvConfig>& step);
    void ClearMaterials();
    int HeldMaterials() const;
    void OnReinforceClick();
    void OnPetUpgrateStarAction();

    List<Handle<Node>> fromStarSpriteList;
    List<Handle<Node>> toStarSpriteList;
    OrderedMap<int, Ref<PetInfoModuleAttrLabel>> reinforceAttrDict;
    List<Ref<PetReinforceMaterialWidget>> petWigetList;
    Handle<Label> requiredPetLabel;
    Handle<Label> requiredLevelLabel;
    Handle<Label> costGoldLabel;
    Handle<Button> reinforceButton;
    Handle<Node> upStarFxGO;
    /// Set while a pet given to the hidden page waits to be drawn.
    bool isDrawPending = false;
};

}  // namespace wm
