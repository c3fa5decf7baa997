#pragma once

#include "engine/gui/controls/content_measure.h"
#include "engine/gui/controls/control.h"
#include "engine/gui/controls/row_reach.h"
#include "engine/gui/panel.h"
#include "engine/tween/spring.h"

namespace wm {

class ScrollBar;

/// Scrolls the content of the clipping panel on its node, by moving the node one way and the clip offset the
/// other. The content's bounds always include the view as the layout placed it, its home.
/// Fields: movement, padding, restrictWithinPanel, dragIfFits, verticalBar, horizontalBar.
class ScrollView : public Control {
public:
    enum class Movement : int { Vertical, Horizontal, Both };

    Handle<Panel> GetPanel() const { return panel; }

    /// 1 on each axis that it scrolls along, else 0.
    Vec2 Axes() const;

    // Both in the node's space.
    Rect HomeRect() const;

    /// Around the shown widgets, measured now.
    Rect ContentBounds() const;

    /// At its next update, corrects the bars and starts back from beyond the content's end. Grids and
    /// tables call it themselves.
    void InvalidateBounds() {
        boundsChanged = true;
        measuredFrame = kNotMeasured;
    }

    /// Lays the content out and measures it now, also while the view is away: a list filled while hidden is
    /// then found measured as it shows, rather than walked row by row in its first frame.
    void MeasureContent();

    /// Tells the view that rows below it are dormant, so that it wakes them when it shows, switched off too.
    void NoteDormantRows();

    /// Moves the content at once, without any limit.
    void MoveRelative(Vec2 delta);

    // Each of these ends any movement first.

    /// Sets the node's local position and the clip offset.
    void ScrollTo(Vec3 position, Vec2 clipOffset);

    /// From (0, 0) for the top left of the content to (1, 1) for the bottom right.
    void SetScrollAmount(Vec2 amount);
    Vec2 ScrollAmount() const;

    /// Back to its home.
    void ResetPosition();

    /// Glides to a local position of the node.
    void SpringTo(Vec3 position, float strength);

    /// Glides to where `SetScrollAmount` would put it, as the content measures now.
    void SpringToAmount(Vec2 amount, float strength);

    /// Glides as little as is needed to show all of `item`.
    void Reveal(Handle<Node> item, float strength = 12);

    void StopMoving();
    bool IsDragging() const { return dragging; }
    bool IsMoving() const { return moving || IsSpringing(); }

    Handle<ScrollBar> VerticalBar() const { return verticalBar; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    Movement movement = Movement::Vertical;

    /// Room around the content at the far ends.
    Vec2 padding{8};

    /// Whether it resists and springs back beyond the content's ends.
    bool restrictWithinPanel = true;

    /// Whether content that is all in view can still be pulled.
    bool dragIfFits = true;

    Action<> onDragStarted;
    Action<> onDragFinished;

    /// Right after `onDragFinished`, and in each frame that it coasts. A spring begun here takes over.
    Action<> onMomentumMove;
    Action<> onStoppedMoving;

    /// When set, it decides where the view rests, and is given how far that would have coasted.
    Action<Vec2> snap;

    /// Before it wakes the rows near its clip, with the clip in the node's space; with none when it wakes
    /// every row. A list that builds its rows whole only as they come near builds those now.
    Action<std::optional<Rect>> beforeWaking;

private:
    friend class SpringPanel;

    bool AcceptsDrag(Vec2 totalDelta) const;
    void HandlePress(bool down);
    void BeginDrag();
    void Drag(Vec2 worldDelta);
    void EndDrag();
    void HandleWheel(float notches);
    void HandleSpringArrived();
    void ListenTo(Handle<ScrollBar> bar, int axis);

    bool IsSpringing() const;
    Rect ScrollBounds() const;
    /// How far the content moves to show that amount.
    Vec2 WayToAmount(Vec2 amount);
    Rect ScrollBounds(const Rect& content) const;
    Vec2 ScrollAmount(const Rect& bounds) const;

    /// `ScrollBounds` measured at most once a frame: scrolling moves the content and the view alike, so only
    /// a change of the content, which `InvalidateBounds` tells, needs a new measure within a frame.
    Rect FrameScrollBounds();
    Rect MeasureNow();

    /// The movement that would bring the view back within the content.
    Vec2 Overshoot() const;
    Vec2 Overshoot(const Rect& bounds) const;

    /// Makes the rows (the nodes two levels below) that the view cannot reach soon dormant, and wakes those
    /// that it can: a long list then costs what is near the view. Runs as the picture's order is asked for.
    void KeepReachableRowsAwake();
    void Listen(bool listen);
    void WakeEveryRow();

    void Coast(float seconds);
    void RollWheel(float seconds);
    void UpdateBars();

    Handle<Panel> panel;
    Handle<ScrollBar> verticalBar;
    Handle<ScrollBar> horizontalBar;
    Vec2 homeOffset;

    Vec2 velocity;
    Vec2 draggedThisFrame;
    Vec2 wheelLeft;
    bool dragging = false;
    bool moving = false;
    bool boundsChanged = true;
    /// A spring's end is where the view rests, also beyond the content's end, until it is moved or its
    /// content changes: windows spring short rows away from the start to centre them.
    bool restsWhereSpringEnded = false;
    /// Set on enabling when the last measure still holds, for the first look after it.
    bool reusesMeasure = false;
    double barsDueAt = 0;

    static constexpr std::int64_t kNotMeasured = -1;
    mutable ContentMeasure measure;
    Rect measuredContent;
    std::int64_t measuredFrame = kNotMeasured;
    RowReach rowReach;
    /// The clip that the rows' dormancy was last decided on.
    Rect reachedClip;
    bool reachDecided = false;
    bool decidedRunning = false;
    bool holdsDormantRows = false;
    bool listening = false;
};

/// The spring of a scroll view: the clip rectangle stays where it is on the screen. A target beyond the
/// content's end is reached, and the view rests there until it is moved or its content changes.
class SpringPanel : public SpringPosition {
public:
    static Handle<SpringPanel> Begin(Handle<Node> panelNode, Vec3 target, float strength);

protected:
    void MoveTo(Vec3 position) override;
    void Arrive() override;
};

}  // namespace wm
