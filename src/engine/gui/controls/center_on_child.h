#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace wm {

class ScrollView;

/// Makes the scroll view above it come to rest with one of this node's children in its middle.
/// Fields: springStrength.
class CenterOnChild : public Component {
public:
    /// The child in the middle, or on its way there.
    Handle<Node> Centered() const { return centered; }

    void CenterOn(Handle<Node> child);

    /// Centres the child that is nearest to the middle.
    void Recenter();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    float springStrength = 8;

    /// A child has arrived in the middle.
    Event<> onFinished;

private:
    void Snap(Vec2 coast);
    Handle<Node> Nearest(Vec2 coast) const;

    /// The movement of the content that would centre the child.
    Vec2 WayToCenter(const Node& child) const;
    Handle<ScrollView> View() const;

    Handle<Node> centered;
};

}  // namespace wm
