/*
 * Plays one floating text on a node that is used again and again. ShowText sets the text, aims the
 * position tween at a row and rewinds the tweens; a frame later Play shows the node and starts
 * them. The end of the longest tween hides the node and tells the caller.
 */
#include "ui/boxes/hints_text_widget.h"

#include "core/co_delegator.h"
#include "engine/gui/label.h"
#include "engine/tween/transform_tweens.h"

namespace wm {
namespace {

constexpr float kTopRowY = 300;
constexpr float kRowHeight = 60;

// Rows up to this height appear in place.
constexpr float kHighestStillRowY = 125;

}  // namespace

HintsTextWidget::HintsTextWidget(Handle<Node> node) : UIView(std::move(node)) {
    hintsLabel = Bind<Label>("HintsLabel");
    tweenPos = Bind<TweenPosition>();
    tweens = parentGO->GetAllInChildren<Tweener>();
    // Kept because AimAtRow overwrites the tween's own start for the lower rows.
    travelStart = tweenPos->from;
}

void HintsTextWidget::ShowText(const std::string& text, int row, Action<> finished) {
    if (text.empty()) {
        finished();
        return;
    }
    hintsLabel->SetText(text);
    AimAtRow(row);
    for (const Handle<Tweener>& tween : tweens) {
        tween->ResetToBeginning();
    }
    CoDelegator::DelayFrameAction({this, [this, finished] { Play(finished); }});
}

void HintsTextWidget::AimAtRow(int row) {
    // Row 0 lies at 300, row 2 at 300 - 120 = 180 and row 3 at 120. Rows 0 to 2 therefore travel,
    // and from row 3 on start and end are the same place.
    const Vec3 place{0, kTopRowY - kRowHeight * static_cast<float>(row), 0};
    tweenPos->from = place.y <= kHighestStillRowY ? place : travelStart;
    tweenPos->to = place;
}

void HintsTextWidget::Play(const Action<>& finished) {
    const auto endTime = [](const Handle<Tweener>& tween) { return tween->delay + tween->duration; };
    // The last to end counts delay and duration together: 0.5 + 0.3 outlasts 0 + 0.6. There must
    // be at least one tween, since an empty range has no maximum.
    std::ranges::max(tweens.Items(), {}, endTime)->SetOnFinished({this, [this, finished] {
                                                                      parentGO->SetActive(false);
                                                                      finished();
                                                                  }});
    parentGO->SetActive(true);
    for (const Handle<Tweener>& tween : tweens) {
        tween->PlayForward();
    }
}

}  // namespace wm
