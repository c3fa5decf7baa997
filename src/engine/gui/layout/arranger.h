#pragma once

#include "engine/base/callback.h"
#include "engine/gui/widget.h"

namespace wm {

/// Places its node's children: once when it is first shown, and then when asked to.
/// Fields: sorting, hideInactive, pivot.
class Arranger : public Component {
public:
    WM_COMPONENT_KIND(Arranger, Component, kArranger);

    enum class Sorting : int {
        None,        ///< Tree order.
        Alphabetic,  ///< By name, as text: "10" comes before "9".
        Custom,
    };

    /// Lays the children out now, whether or not the node is active.
    void Reposition();

    /// Lays them out before they are next drawn.
    void RequestReposition() { pending = true; }
    bool IsRepositionPending() const { return pending; }

    /// Does what is due, as every frame does.
    virtual void Refresh();

    /// The same, for a caller that has just brought the layouts of every child up to date.
    void RefreshAfterChildren();

    /// The children that get a place, in their order.
    List<Handle<Node>> SortedChildren() const;

    void Describe(Fields& fields) override;
    void LateUpdate() override;

    Sorting sorting = Sorting::None;

    /// For `Sorting::Custom`: negative when the first comes before the second.
    Callback<int(Handle<Node>, Handle<Node>)> onCustomSort;

    /// Whether children that are switched off leave no gap.
    bool hideInactive = true;

    /// The point of the whole block that lies at the node's position.
    Pivot pivot = Pivot::TopLeft;

    /// Called after each `Reposition`.
    Action<> onReposition;

protected:
    virtual void Arrange() = 0;

    bool GetsPlace(const Node& child) const { return child.ActiveSelf() || !hideInactive; }

    /// Where the top left corner of a block of that size goes.
    Vec2 TopLeftOf(Vec2 blockSize) const;

    /// A rectangle of the child's space, scaled as the child is when it is not pressed or popping up.
    static Rect AtRestScale(const Node& child, const Rect& rect);

    void NotifyScrollView() const;

    /// Whether the children and what places them are as they were when they were last arranged, so that
    /// arranging them again would leave each where it lies.
    virtual bool WouldPlaceAsBefore() const { return false; }
    virtual void NoteArranged() {}

    /// Whether every child takes a cell of one size, so that where the children lie gives the block's size.
    bool fixedCells = false;

private:
    struct Place {
        Handle<Node> child;
        bool active;
        Vec3 position;

        bool operator==(const Place&) const = default;
    };

    std::vector<Place> PlacesNow() const;

    bool pending = true;
    bool childrenFresh = false;
    /// With fixed cells, where the children lay when the scroll view was last told.
    std::vector<Place> lastPlaces;
};

}  // namespace wm
