#pragma once

#include "engine/base/handle.h"
#include "ui/framework/base_ui.h"

namespace wm {

class SelectPetNewLeftContainer;
class SelectPetNewRightContainer;

/// One starter up close: its model, name, story, types, evolution line and base stats, and the button that
/// chooses it.
class SelectPetNewUI : public TBaseUI<SelectPetNewUI> {
public:
    /// Shows the window even for a species the table lacks, then empty.
    void ShowByPetCfgId(int petCfgId);

    /// Of the node's children named for a theme, shows those of the species' theme and hides the others.
    static void SetColorByPetTheme(const Handle<Node>& node, int petCfgId);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Clear();

    Ref<SelectPetNewLeftContainer> leftContainer;
    Ref<SelectPetNewRightContainer> rightContainer;
};

}  // namespace wm
