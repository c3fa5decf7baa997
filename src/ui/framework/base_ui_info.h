#pragma once

#include <array>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/scene/component.h"

namespace wm {

class Tweener;

enum class WindowGroupType : int { Top, Center, Bottom, Modal };

/// The values that a window's animation masks take; each kind of tween is one bit.
enum class UIAnimType : int {
    None = 0,
    GradualChange = 1,
    ScaleTransform = 2,
    GradualCAndScaleT = 3,
    MoveOffSet = 4,
};

/// The settings of a window, on the root of its layout: the attributes of `<Window>`.
class BaseUIInfo : public Component {
public:
    /// Gives the window its own copies of the shared open and close tweens, at progress 0.
    void InitBaseInfo();

    /// Alpha, scale and position, each left empty when the mask or the window lacks it. Not a list, so that
    /// opening and closing allocate nothing.
    using Tweens = std::array<Handle<Tweener>, 3>;
    Tweens SelectTweens(UIAnimType mask) const;

    void ClearLabel();

    void Describe(Fields& fields) override;

    WindowGroupType groupType = WindowGroupType::Center;

    /// The window is hidden whenever another one opens.
    bool isRepel = false;

    /// A tap beside the window's content closes it.
    bool isCloseOnBlur = false;

    /// A modal window dims and blocks what lies behind it.
    bool IsHasModal = true;
    bool isBlurMainCamera = false;

    /// The HUD is hidden while the window is open.
    bool isRepelSeceneUI = true;
    bool isPlaySoundSFX = false;

    UIAnimType openAnimTypeMask = UIAnimType::GradualChange;
    UIAnimType closeAnimTypeMask = UIAnimType::GradualChange;
    UIAnimType MoveOutAnimTypeMask = UIAnimType::MoveOffSet;

private:
    template <class T>
    Handle<T> CopyTemplateTween();

    Handle<Tweener> tweenAlpha;
    Handle<Tweener> tweenScale;
    Handle<Tweener> tweenPosition;
};

}  // namespace wm
