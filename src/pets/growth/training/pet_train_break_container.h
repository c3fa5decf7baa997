#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class RewardItemWidget;
class Sprite;
struct PetTrainBreakConfig;

/// The way out of a training stage whose six stats are all at its cap: the stars it needs and its gold.
class PetTrainBreakContainer : public UIView {
public:
    explicit PetTrainBreakContainer(Handle<Node> node);

    /// Hides itself at the last stage.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void OnBreak();

    Handle<Sprite> starSprite;
    Ref<RewardItemWidget> goldItemWidget;
    Handle<Label> fromLvLabel;
    Handle<Label> toLvLabel;
    Ref<MSG::MsgPetInfo> petInfo;
    Ref<PetTrainBreakConfig> breakCfg;
};

}  // namespace wm
