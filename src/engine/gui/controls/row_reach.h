#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace wm {

class ContentMeasure;
class Node;

/// Which rows of a scroll view's content (the nodes two levels below it) are dormant: a row falls dormant
/// beyond a view of the clip along the axes that the view scrolls and wakes within a quarter of one, so that
/// a long list runs little more than what its view shows, and a view moving to and fro does not switch the
/// same rows at every frame. While only the clip moves, a list whose
/// rows stand in order along its one axis is decided near the edges of reach alone, found by search, so
/// that a scroll step costs the rows it switches rather than the list's length.
class RowReach {
public:
    /// Whether the content's rows or their places may have changed since the last `Decide`.
    bool ContentChanged(const Node& content) const;

    /// Switches the rows for `clip`; a row falls dormant only when `measured`, that is on bounds measured as
    /// the content stands. Returns whether any row is left dormant.
    bool Decide(const ContentMeasure& measure, Node& content, const Rect& clip, Vec2 axes, bool measured);

    /// Wakes every row, as a view shown switched off shows them whole.
    void WakeAll(const ContentMeasure& measure, Node& content);

private:
    struct Row {
        Node* node;
        Rect bounds;
        // Along the scrolling axis, growing with the rows' order.
        float from;
        float to;
    };

    struct Reach {
        Rect wakesWithin;
        Rect restsBeyond;
        bool measured;
        int axis;
    };

    void DecideAll(const ContentMeasure& measure, Node& content, const Reach& reach);
    void DecideNearEdges(const Reach& reach);
    /// Orders the rows along `axis`, or gives it up when they cannot be searched along it.
    void PutInOrder();
    /// Rows [from, to) that may overlap `rect` along the scrolling axis.
    std::pair<std::size_t, std::size_t> RowsAlong(const Rect& rect) const;
    static void Switch(const Row& row, const Reach& reach);
    void NoteStamps(const Node& content);

    std::vector<Row> rows;
    /// The stamps of the content's children when last decided.
    std::vector<std::uint32_t> stamps;
    /// The axis along which the rows are ordered, or -1 when every row must be looked at.
    int axis = -1;
    /// Every awake row lies in [firstAwake, endAwake).
    std::size_t firstAwake = 0;
    std::size_t endAwake = 0;
    std::size_t dormantRows = 0;
    /// Whether the rows were last decided on measured bounds, with the content as it stands: only then do
    /// awake rows keep the margin beyond reach. Rows that their list made or changed, or that an opening
    /// finds, are kept awake only within reach.
    bool settled = false;
};

}  // namespace wm
