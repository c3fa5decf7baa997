#pragma once

#include <array>

#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class ModelPreviewWidget;
class Sprite;

/// A starter on one page: model, name, story, types, height and weight, and the button that chooses it.
class SelectPetUI : public TBaseUI<SelectPetUI> {
public:
    /// A species the table lacks leaves the page as it was, but without a model.
    void ShowByPetCfgId(int petCfgId);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnConfirm();

    Handle<Label> nameLabel;
    Handle<Label> descLabel;
    Ref<ModelPreviewWidget> previewWidget;
    std::array<Handle<Sprite>, 2> attrSprites;
    std::array<Handle<Label>, 2> attrLabels;
    Handle<Label> heightLabel;
    Handle<Label> weightLabel;
    int petCfgId = 0;
};

}  // namespace wm
