#pragma once

#include "engine/gui/widget.h"
#include "engine/scene/fields.h"

namespace wm {

struct AnchorTarget {
    enum class Kind : int {
        Screen,      ///< Its sides keep clear of a notch; stretching covers all of it.
        FullScreen,  ///< Its very edges.
        Parent,
        Node,
    };

    Kind kind = Kind::Screen;
    Handle<Node> node;
};

/// "Screen", "FullScreen", "Parent" or the path of a node.
void ParseField(std::string_view text, const FieldContext& context, AnchorTarget& value);
void RemapField(AnchorTarget& value, const CloneMap& copies);

/// Keeps its node at a side of the screen or of another node, and may stretch its widget or clipping panel
/// over that. In a layout, the node's `at` is the offset. Fields: anchor, anchorTo, stretch, margin.
class Anchor : public Component {
public:
    WM_COMPONENT_KIND(Anchor, Component, kAnchor);

    enum class Stretch : int { None, Horizontal, Vertical, Both };

    /// Follows the target now, as every frame does.
    void Refresh();

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void LateUpdate() override;

    Pivot side = Pivot::Center;
    AnchorTarget target;
    Vec2 offset;
    Stretch stretch = Stretch::None;

    /// Taken off the target's left, top, right and bottom; negative to reach beyond it.
    Vec4 margin;

private:
    /// In the parent's space.
    std::optional<Rect> TargetRect() const;
    Rect ScreenRect() const;
    bool Stretches(int axis) const;

    /// Resizes along one axis, and returns where the node then belongs on it.
    float StretchOver(const Rect& area, int axis);

    bool placed = false;
    Vec2 placedAt;
};

}  // namespace wm
