#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Button;
class Label;
class Sprite;
class Animation;
struct GuideConfig;

/// Finds the step's control in its window and puts a copy of it above the dark layer, where the player
/// presses it.
class GuideButtonContainer : public UIView {
public:
    /// Told where the copy lies, in the space of the copy's parent, so that the hole can be lit there.
    using HoleAction = Action<Vec3>;

    GuideButtonContainer(Handle<Node> node, HoleAction onHole);

    /// Starts the search; `finish` runs when the player has pressed.
    void ShowUI(const Ref<GuideConfig>& step, Action<> finish);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    /// Hides the container, stops the search and forgets the target.
    void clear();

    /// Keeps the copy over a target that moves.
    void Run();

    Handle<Node> Copy() const { return guideWidget; }

private:
    Task SearchTarget(Ref<GuideConfig> step, Action<> finish);
    static Handle<Node> FindNumbered(const Node& root, const GuideConfig& step);
    void Highlight(const Ref<GuideConfig>& step, Handle<Node> target, Action<> finish);
    void BindClicks(const GuideConfig& step, Action<> finish);
    void DestroyCopy();

    Handle<Button> blurButton;
    Handle<Node> guideBtnPraentTs;
    Handle<Node> guideFxGO;
    Handle<Node> guideWidget;
    Handle<Node> followerWidget;
    HoleAction onHole;
    TaskHandle search;
};

/// The pointing hand; with two positions it glides from the first to the second, rests, and starts again.
class GuideHandContainer : public UIView {
public:
    explicit GuideHandContainer(Handle<Node> node) : UIView(std::move(node)) {}

    void ShowUI(const GuideConfig& step);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void Run();

private:
    /// The step's positions are local to the overlay, whatever the target.
    void Place(Vec3 local) { parentGO->SetLocalPosition(local); }

    List<Vec3> HandPositionList;
    double handPosSetTime = 0;
};

/// The guide character and what it says, in the main style or the smaller sub style with an arrow.
class GuideInfoWidget : public UIView {
public:
    explicit GuideInfoWidget(Handle<Node> node);

    void ShowTips(std::string_view text, bool isLeft, bool isSub);
    void SetLocalPosition(Vec3 position) { parentGO->SetLocalPosition(position); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void clear();

private:
    Handle<Node> mainPanel;
    Handle<Label> mainLabel;
    Handle<Node> characterSprite;
    Handle<Node> subPanel;
    Handle<Label> subLabel;
    Handle<Node> arrowSprite;
    Handle<Animation> subAnimation;
};

}  // namespace wm
