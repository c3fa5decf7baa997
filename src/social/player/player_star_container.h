#pragma once

#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// Five stars over five star backgrounds: how many a grade has, and how many of them are won.
class PlayerStarContainer : public UIView {
public:
    static constexpr int kStars = 5;

    explicit PlayerStarContainer(Handle<Node> node);

    /// Star i shows while i <= `showStar`, background i while i <= `totalStar`, counted from 1.
    void Refresh(int totalStar, int showStar);
    void SetActive(bool active);

private:
    List<Handle<Node>> starSpriteList;
    List<Handle<Node>> starBgSpriteList;
};

}  // namespace wm
