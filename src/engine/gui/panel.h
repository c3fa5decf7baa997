#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/gui/gui_element.h"
#include "engine/scene/node.h"

namespace wm {

enum class Clipping : int { None, Hard, Soft };

/// Draws the widgets on and below its node as one layer, which it can fade and clip. A panel inside another
/// takes its place among that one's widgets and panels by depth, then by tree order, with all it holds.
/// Fields: depth, alpha, clipping, size, clipCenter, clipOffset, softness.
class Panel : public GuiElement {
public:
    WM_COMPONENT_KIND(Panel, GuiElement, kPanel);

    int Depth() const { return depth; }
    void SetDepth(int value);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    Clipping GetClipping() const { return clipping; }
    void SetClipping(Clipping value) { clipping = value; }
    bool Clips() const { return clipping != Clipping::None; }

    /// The clip rectangle has this size, around `ClipCenter() + ClipOffset()` in the node's space.
    Vec2 ClipSize() const { return clipSize; }
    void SetClipSize(Vec2 value) { clipSize = glm::max(value, Vec2(0)); }
    Vec2 ClipCenter() const { return clipCenter; }
    void SetClipCenter(Vec2 value) { clipCenter = value; }

    /// Scrolling moves the node one way and this the other.
    Vec2 ClipOffset() const { return clipOffset; }
    void SetClipOffset(Vec2 value);

    /// How far from the edges soft clipping fades.
    Vec2 Softness() const { return softness; }
    void SetSoftness(Vec2 value) { softness = value; }

    /// The clip rectangle; for a panel that does not clip, the screen.
    Rect LocalRect() const;
    Rect WorldRect() const;

    void Describe(Fields& fields) override;

    /// Raised when the clip offset has changed.
    Event<> onClipMove;

private:
    int depth = 0;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    Vec2 clipSize;
    Vec2 clipCenter;
    Vec2 clipOffset;
    Vec2 softness{16};
};

}  // namespace wm
