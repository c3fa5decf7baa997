#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class TrainChallengeNpcGridItem;
template <class TKey, class TValue>
class UIGridTemplate;

/// The layers of the run under way, with how far it has come; each layer's rewards, and the run's team.
class TrainChallengeThreeUI : public TBaseUI<TrainChallengeThreeUI> {
public:
    std::string ResourceName() override { return "TrainChallengeThreeUI"; }

    void ShowUI();

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void releaseNpcs();

    Ref<UIGridTemplate<int, TrainChallengeNpcGridItem>> npcGrid;
    Handle<Label> levelProgressLabel;
    Vec3 listTop;
};

}  // namespace wm
