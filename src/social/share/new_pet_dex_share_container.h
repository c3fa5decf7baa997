#pragma once

#include "social/share/share2_ui.h"

namespace wm {

class Label;
class PetContainer;
class PetDetailInfoContainer;
class SelectPetNewRightAttrContainer;
class Sprite;
class Texture;
class TextureWidget;

/// The sharing page of one pet: its model, rank, radar and details, where and when, and the player.
class NewPetDexShareContainer : public IShare2UIContainer {
public:
    explicit NewPetDexShareContainer(Handle<Node> node);

    void OnPreOpen() override;
    void OnPreClose() override;

    /// Nothing makes these pictures yet.
    void OnCreateQRCode(const Ref<Texture>& picture);

private:
    void Refresh();
    void ShowPlace();
    void OnShare();
    void OnScreenShotFinish();

    static constexpr float kCloseAfterSeconds = 1;

    Ref<PetContainer> petContainer;
    Ref<SelectPetNewRightAttrContainer> attrContainer;
    Ref<PetDetailInfoContainer> detailContainer;
    Handle<Sprite> qualitySprite;
    Handle<Label> wayLabel;
    Handle<Label> timeLabel;
    Handle<Label> areaLabel;
    Handle<Label> playerLabel;
    Handle<Sprite> background;
    Handle<TextureWidget> qrCodeTexture;
};

}  // namespace wm
