#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgPetDexSync;
}

namespace wm {

class Sprite;
class Label;
struct FishAreaConfig;
struct PetAreaConfig;

/// One wild pet of the area; a long press tells about its species.
class GrassHintPetGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t petId, bool isCaught);

private:
    Handle<Sprite> petSprite;
    Handle<Label> probabilityLabel;
    Handle<Node> possessSprite;
    std::uint32_t petCfgId = 0;
};

/// The wild pets of the grass or the water where the player stands, those not yet caught first. At the
/// water a chooser narrows them to the pets that bite on a rod.
class GrassHintUI : public TBaseUI<GrassHintUI> {
public:
    static constexpr int kOldRod = 1;
    static constexpr int kGoodRod = 2;
    static constexpr int kSuperRod = 3;

    void Init() override;
    void Release() override;

    /// Whether the HUD lets it show, and the player's switch and the hunting zone allow it.
    void SetMainUIVisible(bool visible);
    void RefreshByPlayerPostion();
    bool IsInPetArea() const { return prevGrassAreaId != 0 || prevFishAreaId != 0; }

    void Refresh(const PetAreaConfig& area);
    void Refresh(const FishAreaConfig& bank, int rod);

    /// Entry 0 is always the chosen rod.
    const std::array<int, 3>& GetRodIds() const { return rodIds; }
    int GetChosenRod() const { return newRod; }
    void pickRod(int index);
    void onChangeRod(int rod);

protected:
    void OnInitUICtrl() override;

private:
    void OnWalkPostion(Vec3 position);
    void OnPetDexSync(Ref<MSG::MsgPetDexSync> sync);
    void ShowIfAllowed(bool inArea);
    bool IsToggledOn();
    void ShowPets(const List<std::uint32_t>& pets);
    void toggleFold();
    void reinitRodContainer();
    void ReadChosenRod();

    Ref<UIGridTemplate<std::uint32_t, GrassHintPetGridItem>> petGrid;
    std::uint32_t prevGrassAreaId = 0;
    std::uint32_t prevFishAreaId = 0;
    int prevRod = 0;
    int newRod = kOldRod;
    int prevSceneId = 0;
    Vec3 prevPosition;
    bool mainUIVisible = false;
    std::uint64_t toggleVersion = ~std::uint64_t{0};
    bool toggledOn = true;
    Handle<Node> rodContainer;
    Handle<Node> rodMenuFoldSprite;
    Handle<Node> rodMenuUnfoldSprite;
    std::array<Handle<Node>, 3> rodButtons;
    std::array<Handle<Node>, 3> oldRodSprites;
    std::array<Handle<Node>, 3> goodRodSprites;
    std::array<Handle<Node>, 3> superRodSprites;
    std::array<int, 3> rodIds{1, 2, 3};
};

}  // namespace wm
