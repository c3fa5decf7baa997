#pragma once

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class PetAttrWidget;
class PetIconWidget;
class ScrollView;
struct PetAreaPetConfig;

/// One of today's wild pets of the hunting scene.
class HZCatchTabPetItem : public UIView {
public:
    explicit HZCatchTabPetItem(Handle<Node> node);

    void Refresh(const PetAreaPetConfig& pet);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Ref<PetIconWidget> petIcon;
    Handle<Label> nameLabel;
    Ref<PetAttrWidget> firstAttr;
    Ref<PetAttrWidget> secondAttr;
};

/// Today's wild pets of the hunting scene, a row for each, grown as needed and never shrunk.
class HuntingZoneCatchLeftContainer : public UIView {
public:
    explicit HuntingZoneCatchLeftContainer(Handle<Node> node);

    /// Repositioning goes back to the start of the list.
    void Refresh(bool reposition);

private:
    Handle<ScrollView> scrollView;
    Handle<Node> tabGrid;
    Handle<Node> tabTemplate;
    Vec3 listStart;
    List<Ref<HZCatchTabPetItem>> tabItems;
};

}  // namespace wm
