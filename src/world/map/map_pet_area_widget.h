#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

class Sprite;
struct FishAreaConfig;
struct PetAreaConfig;
struct WildAreaConfig;

/// Pops up over the scene map with the pets of one area.
class MapPetAreaWidget : public UIView {
public:
    explicit MapPetAreaWidget(Handle<Node> node);

    void ShowUI(const PetAreaConfig& area);
    void ShowUI(const FishAreaConfig& area);
    void SetVisible(bool visible);

private:
    void Show(const WildAreaConfig& area, std::string picture);

    Handle<Sprite> petAreaSprite;
    List<Handle<Sprite>> petPosSpriteList;
    Handle<Sprite> collectAreaRatioSprite;
    Handle<Node> collectInfoWidget;
};

}  // namespace wm
