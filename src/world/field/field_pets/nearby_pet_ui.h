#pragma once

#include <array>
#include <cstdint>

#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Sprite;
class TweenPosition;

/// A pet nearby, with up to three footprints for how close it is.
class NearbyPetItem : public UIView {
public:
    static constexpr int kFootprints = 3;

    NearbyPetItem(Handle<Node> node, int index);

    void SetVisible() { parentGO->SetActive(true); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    /// Only 1 to 3 footprints of a known species show.
    void Refreah(int footprints, std::uint32_t petCfgId);
    void Clear();

    int GetIndex() const { return index; }
    int ShownFootprints() const;

private:
    int index;
    Handle<Sprite> petSprite;
    std::array<Handle<Node>, kFootprints> footSpriteList;
};

/// Three cells of nearby pets that slide in and out. The HUD keeps it hidden for now.
class NearbyPetUI : public TBaseUI<NearbyPetUI> {
public:
    static constexpr int kCells = 3;

    const Ref<NearbyPetItem>& GetItem(int index) const { return nearPetItemList[index - 1]; }
    bool IsExpand() const { return isExpand; }

protected:
    void OnInitUICtrl() override;

private:
    void Slide();

    std::array<Ref<NearbyPetItem>, kCells> nearPetItemList;
    Handle<Node> arrowSprite;
    Handle<TweenPosition> tweenPos;
    bool isExpand = true;
};

}  // namespace wm
