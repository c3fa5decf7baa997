#pragma once

#include <array>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace wm {

class AbilityPlanePreview;
class Label;
class ModelBasePreview;
class ModelPreviewWidget;
class Sprite;
class TextureWidget;
struct PetConfig;

/// The starter's model, and the button that chooses it.
class SelectPetNewLeftContainer : public UIView {
public:
    explicit SelectPetNewLeftContainer(Handle<Node> node);

    void Refresh(const Ref<PetConfig>& species);
    void Clear();
    void OnPreOpen();
    void OnPreClose();

private:
    void OnConfirm();

    Ref<ModelPreviewWidget> previewWidget;
    Ref<PetConfig> petConfig;
};

/// The evolution line: up to three forms with the level each is reached at.
class SelectPetNewRightPreviewContainer : public UIView {
public:
    static constexpr int kForms = 3;

    explicit SelectPetNewRightPreviewContainer(Handle<Node> node);

    void Refresh(const Ref<PetConfig>& species);
    void Clear();
    void OnPreOpen();
    void OnPreClose();

private:
    std::array<Ref<ModelPreviewWidget>, kForms> previewWidgets;
    std::array<Handle<Label>, kForms> levelLabels;
    std::array<Handle<Label>, kForms> nameLabels;
};

/// The six base stats as numbers and as a radar.
class SelectPetNewRightAttrContainer : public UIView {
public:
    /// A base stat of this much reaches the radar's rim.
    static constexpr float kRadarFullValue = 150;

    explicit SelectPetNewRightAttrContainer(Handle<Node> node);

    void Refresh(const Ref<PetConfig>& species);
    void Clear();

private:
    Handle<TextureWidget> abilityTexture;
    List<Handle<Node>> statNodes;
    List<Handle<Label>> valueLabels;
    Ref<ModelBasePreview> radarPreview;
};

/// Name, story, types, and the two parts above.
class SelectPetNewRightContainer : public UIView {
public:
    explicit SelectPetNewRightContainer(Handle<Node> node);

    void Refresh(const Ref<PetConfig>& species);
    void Clear();
    void OnPreOpen();
    void OnPreClose();

    /// The second type stands first.
    static void ShowTypes(const PetConfig& species, const std::array<Handle<Sprite>, 2>& badges,
                          const std::array<Handle<Label>, 2>& labels);

private:
    Handle<Node> whiteSprite;
    Handle<Label> nameLabel;
    Handle<Node> titleContainer;
    Handle<Label> descLabel;
    std::array<Handle<Sprite>, 2> attrSprites;
    std::array<Handle<Label>, 2> attrLabels;
    Handle<Node> bgContainer;
    Ref<SelectPetNewRightPreviewContainer> previewContainer;
    Ref<SelectPetNewRightAttrContainer> attrContainer;
};

}  // namespace wm
