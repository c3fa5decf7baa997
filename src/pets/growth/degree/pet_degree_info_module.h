#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "pets/info/pet_info_module.h"

namespace MSG {
struct MsgPetDegreeQuickWearItemRes;
struct MsgPetDegreeUpRes;
struct MsgPetDegreeWearItemRes;
}  // namespace MSG

namespace wm {

class Button;
class DegreeItemWidget;
class Label;
class PetIconWidget;
class PetInfoModuleAttrLabel;
class Sprite;
struct PetAdvancedConfig;

/// The degree page of the pet window: the pet now and at its next degree, the charms that degree asks for,
/// its level, star and gold, and the buttons that wear every charm held and rise a degree.
class PetDegreeInfoModule : public IPetInfoModule {
public:
    static constexpr int kItemSlots = 6;

    explicit PetDegreeInfoModule(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet) override;
    bool IsHaveRedPoint() const override;
    void Clear() override;
    void OnPreOpen() override;
    void OnPreClose() override;

protected:
    void RefreshShown() override;

private:
    void ShowTopDegree();
    void ShowNextDegree();
    void ShowButtons();
    void ShowRequirements();
    void OnDegreeUpClick();
    void OnQuickWearClick();
    void OnWearItemAction(const Ref<MSG::MsgPetDegreeWearItemRes>& reply);
    void OnQuickWearItemAction(const Ref<MSG::MsgPetDegreeQuickWearItemRes>& reply);
    void OnDegreeUpAction(const Ref<MSG::MsgPetDegreeUpRes>& reply);
    void OnCompositeItemAciton(std::uint32_t cfgId);
    void OnItemSyncAction();
    void PlaySlotEffect(std::uint32_t itemId);

    Ref<PetIconWidget> fromPetIcon;
    Ref<PetIconWidget> toPetIcon;
    Handle<Label> formPetIconNameLabel;
    Handle<Label> toPetIconNameLabel;
    Handle<Label> fromPetNameLabel;
    Handle<Label> toPetNameLabel;
    OrderedMap<int, Ref<PetInfoModuleAttrLabel>> reinforceAttrDict;
    List<Ref<DegreeItemWidget>> requiredItemWidgetList;
    OrderedMap<std::uint32_t, Ref<DegreeItemWidget>> itemIdToRequiredItemDict;
    Handle<Node> canUpDegreeContainer;
    Handle<Node> maxDegreeContainer;
    Handle<Node> materialContainer;
    Handle<Node> numericContainer;
    Handle<Node> topContainer;
    /// Where the degree-up effect plays.
    Handle<Node> levelUpEffectPointGO;
    Handle<Label> lvLabel;
    List<Handle<Node>> starSpriteList;
    Handle<Label> goldLabel;
    Handle<Node> goldSprite;
    Handle<Button> reinforceButton;
    Handle<Node> reinforceRedPointSprite;
    Handle<Button> quickWearButton;
    Handle<Node> quickWearRedPointSprite;
    Ref<PetAdvancedConfig> petAdcancedCfg;
    /// Set while a pet given to the hidden page waits to be drawn.
    bool isDrawPending = false;
};

}  // namespace wm
