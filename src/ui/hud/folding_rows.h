#pragma once

#include "engine/base/list.h"
#include "engine/tween/tweener.h"

namespace wm {

/// Rows of icons that slide out of sight together. They start expanded, and their tweens run towards
/// collapsed.
class FoldingRows {
public:
    explicit FoldingRows(List<Handle<Tweener>> tweens) : iconTweenPosList(std::move(tweens)) {}

    bool IsExpand() const { return isExpand; }

    void Toggle() {
        for (const Handle<Tweener>& tween : iconTweenPosList) {
            tween->Play(isExpand);
        }
        isExpand = !isExpand;
    }

private:
    List<Handle<Tweener>> iconTweenPosList;
    bool isExpand = true;
};

}  // namespace wm
