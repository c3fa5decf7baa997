#pragma once

#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace wm {

class Panel;
class ScrollView;

/// Shows a long line of entries with a few children: one that scrolls far out of view moves to the other end
/// and is filled again. Entry 0 lies at this node's position. Fields: itemSize, cullContent, minIndex,
/// maxIndex, hideInactive.
class WrapContent : public Component {
public:
    /// Collects the children and lays them out. Does nothing outside a scroll view of one direction.
    virtual void SortBasedOnScrollMovement();

    /// Puts child i at entry i, and fills it.
    virtual void ResetChildPositions();

    /// Moves the children that are too far from the view. Runs whenever the view has moved.
    virtual void Wrap();

    /// Finds the panel and its scroll view, and tells whether that moves in one direction only.
    bool CacheScrollView();

    void Describe(Fields& fields) override;
    void Start() override;

    int itemSize = 100;

    /// Whether children out of view are switched off. Culling switches on again only the children that it
    /// switched off itself, never one that its fill hid.
    bool cullContent = true;

    /// The range of a child's position in item sizes, so from -(count - 1) to 0 in a list that runs
    /// downwards. Equal limits mean an endless list.
    int minIndex = 0;
    int maxIndex = 0;

    bool hideInactive = false;

    /// Given the child, its place in `children`, and the entry it now stands for, counted from 0.
    Action<Handle<Node>, int, int> onInitializeItem;

protected:
    virtual void UpdateItem(Handle<Node> child, int wrapIndex);

    /// Fills child i, switched on first if culling had switched it off, so that what the fill shows or hides
    /// is the child's own state.
    void FillChild(int index);

    /// Switches a child off, or on again if culling had switched it off: a child that its fill hid keeps
    /// its state, for it may still show an entry that the list no longer has.
    void Cull(const Handle<Node>& child, bool inView);

    Handle<Panel> panel;
    Handle<ScrollView> scrollView;
    List<Handle<Node>> children;
    bool horizontal = false;

    /// While set, wrapping fills the children that stay where they are, too.
    bool firstTime = true;

private:
    struct Destination {
        float coordinate;
        bool limited;
    };

    /// Where whole blocks take a child that is to be as near to the view's centre as the limits allow.
    Destination DestinationOf(float coordinate, float center, float block) const;

    /// Switches on again the children that culling switched off.
    void Uncull();

    /// The children that culling switched off.
    List<Handle<Node>> culled;
};

}  // namespace wm
