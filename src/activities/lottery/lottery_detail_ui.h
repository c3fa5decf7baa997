#pragma once

#include <string>

#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;

/// The lottery activity's dates while it runs, and the everyday text otherwise.
class LotteryDetailInfoContainer : public UIView {
public:
    /// A layout without the node gets a container that shows nothing.
    explicit LotteryDetailInfoContainer(Handle<Node> node);

    void OnPreOpen() { Refresh(); }
    void SetVisable(bool visible);
    void Refresh();

    /// "start~end" of the first lottery activity listed, empty when there is none.
    static std::string ActivityTimeSpan();

private:
    Handle<Node> activityDetailInfoGO;
    Handle<Node> normalDetailInfoGO;
    Handle<Label> activityTimeLabel;
};

/// What the lottery is: the line board's rules and the lottery activity's dates.
class LotteryDetailUI : public TBaseUI<LotteryDetailUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    Ref<LotteryDetailInfoContainer> detailInfoContainer;
};

}  // namespace wm
