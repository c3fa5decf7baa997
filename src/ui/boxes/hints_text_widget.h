#pragma once

#include <string>

#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class Tweener;
class TweenPosition;

/// One floating text of `HintsUI`, moved and faded by the tweens of its node.
class HintsTextWidget : public UIView {
public:
    explicit HintsTextWidget(Handle<Node> node);

    /// Row 0 is the highest. An empty text finishes at once.
    void ShowText(const std::string& text, int row, Action<> finished);

private:
    void AimAtRow(int row);
    void Play(const Action<>& finished);

    Handle<Label> hintsLabel;
    Handle<TweenPosition> tweenPos;
    List<Handle<Tweener>> tweens;
    Vec3 travelStart;
};

}  // namespace wm
