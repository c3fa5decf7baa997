#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class ProgressBar;
class Sprite;

/// What training together left on the pet.
class FriendTrainResultUI : public TBaseUI<FriendTrainResultUI> {
protected:
    void OnInitUICtrl() override;

private:
    Handle<Sprite> petSprite;
    Handle<ProgressBar> progressBar;
    Handle<Label> addAttrLabel;
};

}  // namespace wm
