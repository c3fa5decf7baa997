/*
 * Scrolls by moving the view's node and shifting the panel's clip offset the opposite way, so that
 * the clip rectangle holds its place while the content passes under it. Drags, wheel notches, bars
 * and springs all end in that paired move. Drags and bar changes act at once, while the wheel's
 * rest, the momentum and the way back from an end are stepped in `LateUpdate`. That update first
 * settles layout and measure, then the movement, and last the bars, each resting on the one
 * before. A separate path, run before the picture's order is looked at, decides which rows stay
 * dormant.
 */
#include "engine/gui/controls/scroll_view.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/draw/gui_order.h"
#include "engine/gui/geometry.h"
#include "engine/gui/layout/placement.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"

namespace wm {
namespace {

constexpr float kEdgeSoftness = 8;
constexpr float kWheelNotch = 140;
constexpr float kSlowestCoast = 20;
constexpr float kNegligible = 0.5F;

// A label that grows tells nobody, so the bars look for themselves now and then.
constexpr double kBarCheckSeconds = 0.25;

// The pull beyond an end at which the content follows the finger at half its speed.
constexpr float kHalfSpeedPull = 60;

// Spring strengths.
constexpr float kVelocitySmoothing = 25;
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kReturnStrength = 13;
constexpr float kWheelStrength = 18;

// Registered while statics are initialised; the constant only gives the call a place to run.
[[maybe_unused]] const bool kElementRegistered = RegisterElement("ScrollView", {"Panel", "ScrollView"});

// The movement of the content, and so the opposite one of the view, that brings `inner` within `outer`.
Vec2 WayInto(const Rect& inner, const Rect& outer) {
    // With a view of 0 to 100 as `inner` and content of 20 to 200 as `outer`, the result is -20,
    // which moves the content to 0 to 180.
    return glm::max(inner.max - outer.max, Vec2(0)) + glm::min(inner.min - outer.min, Vec2(0));
}

// A spring's step, which covers the last bit at once.
Vec2 StepOf(Vec2 way, float strength, float seconds) {
    // Without the jump below half a unit, a share of the rest each frame would come ever nearer
    // and never arrive.
    return glm::length(way) < kNegligible ? way : way * SpringShare(strength, seconds);
}

// `position` is in the parent's units and the clip offset in the node's own, hence the division by
// scale: at scale 2, a move of 10 takes 5 off the offset. A scale of zero gives no finite delta,
// and then the node moves but the offset is left alone.
void MovePanel(Panel& panel, Vec3 position) {
    Node& node = *panel.GetNode();
    const Vec2 delta = Vec2(position - node.LocalPosition()) / Vec2(node.LocalScale());
    node.SetLocalPosition(position);
    if (IsFinite(Vec3(delta, 0))) {
        panel.SetClipOffset(panel.ClipOffset() - delta);
    }
}

}  // namespace

WM_COMPONENT(ScrollView);
WM_COMPONENT(SpringPanel);

void ScrollView::Describe(Fields& fields) {
    fields.Add("movement", movement);
    fields.Add("padding", padding);
    fields.Add("restrictWithinPanel", restrictWithinPanel);
    fields.Add("dragIfFits", dragIfFits);
    fields.Add("verticalBar", verticalBar);
    fields.Add("horizontalBar", horizontalBar);
}

// The clip offset is read again as the new home. Softness is multiplied by 1 or 0, which leaves
// soft edges only along the scrolling axes and does no harm when repeated.
void ScrollView::OnFieldsChanged() {
    homeOffset = panel->ClipOffset();
    panel->SetSoftness(panel->Softness() * Axes());
    ListenTo(horizontalBar, 0);
    ListenTo(verticalBar, 1);
}

void ScrollView::OnAttach() {
    panel = node->GetOrAdd<Panel>();
    if (!panel->Clips()) {
        panel->SetClipping(Clipping::Soft);
        panel->SetSoftness(Vec2(kEdgeSoftness));
    }
    homeOffset = panel->ClipOffset();
    // A moved clip makes the bars due in the next update rather than at their next timed check.
    panel->onClipMove.Add(this, [this] { barsDueAt = 0; });

    Control::OnAttach();
    listener->acceptsDrag = {this, &ScrollView::AcceptsDrag};
    listener->onPressWithin.Add(this, &ScrollView::HandlePress);
    listener->onDragStart.Add(this, &ScrollView::BeginDrag);
    listener->onDrag.Add(this, &ScrollView::Drag);
    listener->onDragEnd.Add(this, &ScrollView::EndDrag);
    listener->onScroll.Add(this, &ScrollView::HandleWheel);
}

void ScrollView::NoteDormantRows() {
    holdsDormantRows = true;
    Listen(true);
}

// Every view that shows, and every one that holds dormant rows, since one shown switched off must wake them,
// looks at the picture's order; the others cost it nothing.
void ScrollView::Listen(bool listen) {
    // Acts only on a change, so that repeated calls neither add the handler twice nor remove one
    // that is not there.
    if (std::exchange(listening, listen) != listen) {
        if (listen) {
            GuiOrder::BeforeLook().Add(this, &ScrollView::KeepReachableRowsAwake);
        } else {
            GuiOrder::BeforeLook().Remove(this, &ScrollView::KeepReachableRowsAwake);
        }
    }
}

void ScrollView::ListenTo(Handle<ScrollBar> bar, int axis) {
    if (!bar) {
        return;
    }
    // Fields can change more than once; without the removal each time would add one more handler
    // for the same bar.
    bar->onChange.RemoveAll(this);
    bar->onChange.Add(this, [this, axis](float value) {
        // Both axes are read and one replaced, so that moving one bar keeps the place along the
        // other axis.
        Vec2 amount = ScrollAmount();
        amount[axis] = value;
        SetScrollAmount(amount);
    });
}

void ScrollView::OnEnable() {
    // Content that nothing changed while the view was away keeps its last measure: measuring again would
    // walk every row of a long list on each opening.
    if (measuredFrame == kNotMeasured) {
        boundsChanged = true;
    } else {
        reusesMeasure = true;
        barsDueAt = 0;
        // The kept measure may still leave the view beyond an end; `moving` then lets `Coast`
        // bring it back.
        moving = moving || glm::length(Overshoot(ScrollBounds(measuredContent))) > kNegligible;
    }
    if (horizontalBar) {
        horizontalBar->SetDirection(BarDirection::LeftToRight);
    }
    Listen(true);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
    wheelLeft = {};
    // A switched-off view that holds dormant rows keeps listening, since `KeepReachableRowsAwake`
    // is what wakes them if its node shows.
    Listen(holdsDormantRows);
}

void ScrollView::OnDestroy() {
    if (node->ActiveInHierarchy()) {
        WakeEveryRow();
    }
}

// The reach is looked at again only when the clip, the content's rows or whether the view runs changed: a
// scroll step moves the view's own node, which tells nothing about its rows.
void ScrollView::KeepReachableRowsAwake() {
    if (!node->ActiveInHierarchy()) {
        return;
    }
    const Rect clip = panel->LocalRect();
    const bool running = IsActiveAndEnabled();
    if (reachDecided && running == decidedRunning && clip == reachedClip && !rowReach.ContentChanged(*node)) {
        return;
    }
    reachDecided = true;
    decidedRunning = running;
    reachedClip = clip;
    // Shown with the view switched off, its rows show whole.
    if (!running) {
        beforeWaking(std::nullopt);
        WakeEveryRow();
        holdsDormantRows = false;
        Listen(false);
    } else {
        beforeWaking(clip);
        // The last argument says whether the content's measure still holds: it has been measured
        // and nothing has changed it since.
        holdsDormantRows =
            rowReach.Decide(measure, *node, clip, Axes(), !boundsChanged && measuredFrame != kNotMeasured);
    }
    Node::SealChanges();
}

void ScrollView::WakeEveryRow() {
    rowReach.WakeAll(measure, *node);
}

Vec2 ScrollView::Axes() const {
    return {movement != Movement::Vertical, movement != Movement::Horizontal};
}

// Built from the home offset and not the current one, so that scrolling does not shift it against
// the content.
Rect ScrollView::HomeRect() const {
    const Vec2 center = panel->ClipCenter() + homeOffset;
    return {center - panel->ClipSize() / 2.0F, center + panel->ClipSize() / 2.0F};
}

Rect ScrollView::ContentBounds() const {
    const Vec2 center = HomeRect().Center();
    // A view with nothing to measure yields a point in the middle of its home, which adds nothing
    // to the scroll bounds.
    return measure.Measure(*node).value_or(Rect{center, center});
}

Rect ScrollView::ScrollBounds() const {
    return ScrollBounds(ContentBounds());
}

// The padding alone never makes a list scroll.
Rect ScrollView::ScrollBounds(const Rect& content) const {
    const Rect home = HomeRect();
    Rect bounds = Union(content, home);
    for (int axis = 0; axis < 2; ++axis) {
        // With a home of 0 to 100, content of -50 to 100 and padding of 8, the bounds become -58
        // to 100: only the side that sticks out gets room.
        bounds.min[axis] -= bounds.min[axis] < home.min[axis] - kNegligible ? padding[axis] : 0;
        bounds.max[axis] += bounds.max[axis] > home.max[axis] + kNegligible ? padding[axis] : 0;
    }
    return bounds;
}

Rect ScrollView::MeasureNow() {
    measuredContent = ContentBounds();
    measuredFrame = Time::FrameCount();
    return ScrollBounds(measuredContent);
}

Rect ScrollView::FrameScrollBounds() {
    // The flag is spent by the first look, whatever the outcome. A reuse leaves `measuredFrame` as
    // it was, so a later look measures afresh, and `InvalidateBounds` cancels the reuse by
    // clearing that frame.
    const bool reuses = std::exchange(reusesMeasure, false) && measuredFrame != kNotMeasured;
    return reuses || measuredFrame == Time::FrameCount() ? ScrollBounds(measuredContent) : MeasureNow();
}

Vec2 ScrollView::Overshoot() const {
    return Overshoot(ScrollBounds());
}

Vec2 ScrollView::Overshoot(const Rect& bounds) const {
    // With `snap` set there is no pull back from an end, as it would compete with the resting
    // place that `snap` chooses.
    if (!restrictWithinPanel || snap) {
        return {};
    }
    return WayInto(panel->LocalRect(), bounds) * Axes();
}

void ScrollView::MoveRelative(Vec2 delta) {
    if (delta != Vec2(0)) {
        // `delta` is in the node's units and is scaled to the parent's, which `MovePanel` expects.
        MovePanel(*panel, node->LocalPosition() + Vec3(delta, 0) * node->LocalScale());
    }
}

// Both values are taken as given and no clip offset is derived from the move, so the caller must
// pass a pair that belongs together.
void ScrollView::ScrollTo(Vec3 position, Vec2 clipOffset) {
    StopMoving();
    node->SetLocalPosition(position);
    panel->SetClipOffset(clipOffset);
}

Vec2 ScrollView::ScrollAmount() const {
    return ScrollAmount(ScrollBounds());
}

Vec2 ScrollView::ScrollAmount(const Rect& bounds) const {
    const Rect view = panel->LocalRect();
    const Vec2 travel = bounds.Size() - view.Size();
    // The vertical amount counts from the top, where y is greatest. Bounds 300 high and a view of
    // 100 leave 200 to travel, so a view whose top is 50 below the bounds' top is at 0.25.
    const Vec2 covered{view.min.x - bounds.min.x, bounds.max.y - view.max.y};
    Vec2 amount;
    for (int axis = 0; axis < 2; ++axis) {
        if (travel[axis] > kNegligible) {
            // Within half a unit of the end counts as the end, so that rounding does not leave a
            // bar just short of 1.
            amount[axis] =
                covered[axis] > travel[axis] - kNegligible ? 1 : Clamp01(covered[axis] / travel[axis]);
        }
    }
    return amount;
}

// The next update need not lay out or measure again.
void ScrollView::MeasureContent() {
    // Layout comes first, as measuring before it would keep the widgets' old places.
    RefreshLayout(*node);
    MeasureNow();
    boundsChanged = false;
    barsDueAt = 0;
}

// The reverse of `ScrollAmount`, on a fresh measure. With a view of 0 to 100 and bounds of -200 to
// 100 in height, an amount of 0.5 covers 100, puts the wanted top at 0 and so moves the content up
// by 100.
Vec2 ScrollView::WayToAmount(Vec2 amount) {
    MeasureContent();
    const Rect bounds = ScrollBounds(measuredContent);
    const Rect view = panel->LocalRect();
    const Vec2 covered = (bounds.Size() - view.Size()) * glm::clamp(amount, 0.0F, 1.0F);
    const Vec2 topLeft{bounds.min.x + covered.x, bounds.max.y - covered.y};
    return (Vec2(view.min.x, view.max.y) - topLeft) * Axes();
}

void ScrollView::SetScrollAmount(Vec2 amount) {
    StopMoving();
    MoveRelative(WayToAmount(amount));
}

void ScrollView::SpringToAmount(Vec2 amount, float strength) {
    StopMoving();
    SpringTo(node->LocalPosition() + Vec3(WayToAmount(amount), 0) * node->LocalScale(), strength);
}

void ScrollView::ResetPosition() {
    StopMoving();
    // `MovePanel` takes this delta off the clip offset, which lands it exactly on `homeOffset`.
    MoveRelative(panel->ClipOffset() - homeOffset);
}

void ScrollView::SpringTo(Vec3 position, float strength) {
    SpringPanel::Begin(node, position, strength);
}

void ScrollView::Reveal(Handle<Node> item, float strength) {
    RefreshLayout(*node);
    if (const auto bounds = WidgetBounds(*item, *node)) {
        // `WayInto` gives the way for its second rectangle, here the view; the content must go the
        // opposite way, hence the minus. A padded item at 90 to 130 in a view of 0 to 100 gives
        // -30. An item already in view gives zero.
        const Vec2 way =
            -WayInto({bounds->min - padding, bounds->max + padding}, panel->LocalRect()) * Axes();
        SpringTo(node->LocalPosition() + Vec3(way, 0) * node->LocalScale(), strength);
    }
}

void ScrollView::StopMoving() {
    velocity = {};
    wheelLeft = {};
    restsWhereSpringEnded = false;
    // The spring is switched off and kept on the node, so `IsSpringing` has to ask whether it is
    // enabled, not just whether it exists.
    if (const Handle<SpringPanel> spring = node->Get<SpringPanel>()) {
        spring->SetEnabled(false);
    }
}

bool ScrollView::IsSpringing() const {
    const Handle<SpringPanel> spring = node->Get<SpringPanel>();
    return spring && spring->Enabled();
}

// A drag across the direction of scrolling is left to a view further up, if there is one.
bool ScrollView::AcceptsDrag(Vec2 totalDelta) const {
    if (!Enabled() || dragging) {
        return false;
    }
    // A view that scrolls both ways never finds a drag across, as the other side of the comparison
    // is then zero.
    const bool across = glm::length(totalDelta * Axes()) < glm::length(totalDelta * (1.0F - Axes()));
    if (across && node->Parent() && node->Parent()->GetInParent<ScrollView>()) {
        return false;
    }
    return dragIfFits || glm::length((ScrollBounds().Size() - panel->ClipSize()) * Axes()) > kNegligible;
}

// A touch halts coasting and wheel movement at once, but a running spring goes on until a drag
// begins.
void ScrollView::HandlePress(bool down) {
    if (down) {
        velocity = {};
        wheelLeft = {};
    }
}

void ScrollView::BeginDrag() {
    StopMoving();
    dragging = true;
    // Stays set after the finger lifts, so that `Coast` takes over and in the end reports
    // `onStoppedMoving`.
    moving = true;
    draggedThisFrame = {};
    onDragStarted();
}

void ScrollView::Drag(Vec2 worldDelta) {
    if (!dragging) {
        return;
    }
    const Vec2 delta = ToLocalDelta(*node, worldDelta) * Axes();
    const Vec2 overshoot = Overshoot();
    // The overshoot points back to the content, so a negative product means the finger pulls
    // further out. At 60 beyond the end, a drag of 10 moves the content by 5; dragging back
    // towards the content meets no resistance.
    const float pull = glm::dot(delta, overshoot) < 0 ? glm::length(overshoot) : 0;
    const Vec2 followed = delta / (1 + pull / kHalfSpeedPull);
    draggedThisFrame += followed;
    MoveRelative(followed);
}

void ScrollView::EndDrag() {
    // Nothing is reported for a drag that never began or that `OnDisable` already ended.
    if (!std::exchange(dragging, false)) {
        return;
    }
    onDragFinished();
    onMomentumMove();
    // A listener of `onMomentumMove` may have begun a spring, which then goes before `snap`.
    // Otherwise the velocity is cleared as it is handed over, so the view does not coast as well:
    // a velocity of 300 gives `snap` a distance of 100.
    if (snap && !IsSpringing()) {
        snap(std::exchange(velocity, {}) / kFriction);
    }
}

void ScrollView::HandleWheel(float notches) {
    if (!Enabled() || dragging || snap) {
        return;
    }
    // Positive notches move the content down, towards its top, or to the right in a view that is
    // only horizontal.
    const Vec2 way = movement == Movement::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    // Read before `StopMoving`, which clears it, so that quick notches add up: 60 still to go and
    // one more notch make 200.
    const Vec2 left = wheelLeft + way * notches * kWheelNotch;
    StopMoving();
    wheelLeft = left;
    moving = true;
}

void ScrollView::HandleSpringArrived() {
    // Makes `Coast` see no overshoot, so that the view stays at the spring's target even beyond an
    // end.
    restsWhereSpringEnded = true;
    moving = true;
    // Skipped if a new spring has already begun; otherwise `snap` may choose another resting
    // place, with no distance left to coast.
    if (!IsSpringing()) {
        snap(Vec2(0));
    }
}

void ScrollView::LateUpdate() {
    // Unscaled, so scrolling does not depend on the game's time scale.
    const float seconds = Time::UnscaledDeltaTime();
    if (boundsChanged) {
        RefreshLayout(*node);
        boundsChanged = false;
        barsDueAt = 0;
        restsWhereSpringEnded = false;
        // When the view already moves, the measure is left to `FrameScrollBounds`.
        moving = moving || glm::length(Overshoot(MeasureNow())) > kNegligible;
    }
    // The check on `seconds` avoids a division by zero; in a frame without time the dragged
    // distance is kept for the next one.
    if (dragging && seconds > 0) {
        const Vec2 speed = std::exchange(draggedThisFrame, {}) / seconds;
        // Blending evens out jumpy touches, and a finger that rests before lifting lets the
        // velocity fade, so that nothing is flung.
        velocity = glm::mix(velocity, speed, SpringShare(kVelocitySmoothing, seconds));
    } else if (moving && IsSpringing()) {
        velocity = {};
        wheelLeft = {};
    } else if (moving && !dragging) {
        RollWheel(seconds);
        Coast(seconds);
    }
    if ((verticalBar || horizontalBar) && Time::UnscaledNow() >= barsDueAt) {
        UpdateBars();
    }
}

// The wheel stops dead at an end.
void ScrollView::RollWheel(float seconds) {
    if (wheelLeft == Vec2(0)) {
        return;
    }
    const Vec2 step = StepOf(wheelLeft, kWheelStrength, seconds);
    wheelLeft -= step;
    MoveRelative(step);
    // An overshoot against the step means that the step crossed an end. The rest of the wheel's
    // way is dropped and the excess taken back within the same frame.
    if (const Vec2 overshoot = Overshoot(FrameScrollBounds()); glm::dot(overshoot, step) < 0) {
        wheelLeft = {};
        MoveRelative(overshoot);
    }
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = restsWhereSpringEnded ? Vec2(0) : Overshoot(FrameScrollBounds());
    const bool beyondEnd = glm::length(overshoot) > kNegligible;
    // Friction is ten times stronger beyond an end, so momentum dies quickly there and the return
    // wins.
    velocity *= 1 - SpringShare(beyondEnd ? kFrictionBeyondEnd : kFriction, seconds);
    velocity = glm::length(velocity) > kSlowestCoast ? velocity : Vec2(0);
    MoveRelative(velocity * seconds + StepOf(overshoot, kReturnStrength, seconds));
    if (velocity != Vec2(0)) {
        onMomentumMove();
    } else if (!beyondEnd && wheelLeft == Vec2(0)) {
        // Cleared before the callback, so that a listener which starts a new movement is not
        // overruled.
        moving = false;
        onStoppedMoving();
    }
}

void ScrollView::UpdateBars() {
    barsDueAt = Time::UnscaledNow() + kBarCheckSeconds;
    const Rect bounds = FrameScrollBounds();
    const Vec2 amount = ScrollAmount(bounds);
    const Vec2 content = bounds.Size();
    const Vec2 view = panel->ClipSize();
    for (int axis = 0; axis < 2; ++axis) {
        const Handle<ScrollBar>& bar = axis == 0 ? horizontalBar : verticalBar;
        if (!bar) {
            continue;
        }
        const bool needed = content[axis] > view[axis] + kNegligible;
        // Content of 400 in a view of 100 gives a bar of a quarter.
        bar->SetBarSize(needed ? view[axis] / content[axis] : 1);
        // Told not to notify: the handler from `ListenTo` would answer with `SetScrollAmount`,
        // which stops any movement.
        bar->SetValue(amount[axis], false);
        bar->GetNode()->GetOrAdd<Widget>()->SetAlpha(needed ? 1 : 0);
        EventListener::Of(bar->GetNode())->SetTouchable(needed);
    }
}

Handle<SpringPanel> SpringPanel::Begin(Handle<Node> panelNode, Vec3 target, float strength) {
    // One spring for each node: a second glide aims the same one anew instead of adding a rival.
    const Handle<SpringPanel> spring = panelNode->GetOrAdd<SpringPanel>();
    spring->Aim(target, strength);
    return spring;
}

void SpringPanel::MoveTo(Vec3 position) {
    // Moving the node alone would carry the clip rectangle along with the content.
    MovePanel(*node->Get<Panel>(), position);
}

void SpringPanel::Arrive() {
    SpringPosition::Arrive();
    if (const Handle<ScrollView> view = node->Get<ScrollView>()) {
        view->HandleSpringArrived();
    }
}

}  // namespace wm
