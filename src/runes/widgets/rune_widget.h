#pragma once

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgRuneDataInfo;
}

namespace wm {

class Button;
class Label;
class Sprite;
struct RuneCapsuleConfig;

/// A rune as a button: its background by rarity and slot, its type icon, and unless it is icon-only its
/// stars, level and marks. Held down it shows the rune's tip.
class RuneWidget : public UIView {
public:
    using ClickAction = Action<Ref<MSG::MsgRuneDataInfo>>;

    RuneWidget(Handle<Node> node, ClickAction onClick, bool isOnlyIcon);

    /// The rune button that `parent` holds as "RuneButton", added from the shared template when it has none:
    /// a list of cells that show a rune only now and then need not hold a hidden one in each.
    static Ref<RuneWidget> ButtonIn(Handle<Node> parent);

    void Refresh(const Ref<MSG::MsgRuneDataInfo>& rune);
    /// The kind of rune that a capsule names, at level 0 and without marks.
    void Refresh(const RuneCapsuleConfig& capsule);
    void Clear();

    const Ref<MSG::MsgRuneDataInfo>& GetRuneData() const { return runeData; }
    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetLocalPosition(float x, float y, float z);

    /// In place of the tip.
    void SetButtonLongPress(Action<> action);
    void SetButtonRelease(Action<> action);

private:
    void OnClick();
    void OnLongPress();

    Handle<Button> runeButton;
    Handle<Sprite> runeBgSprite;
    Handle<Sprite> runeIconSprite;
    Handle<Sprite> starSprite;
    Handle<Label> lvLabel;
    Handle<Node> lockSprite;
    Handle<Node> discardSprite;
    bool isOnlyIcon = false;
    ClickAction onRuneClickAction;
    Ref<MSG::MsgRuneDataInfo> runeData;
};

/// The main stat of the power-up window: now, and after the next level.
class RuneMainStats : public UIView {
public:
    explicit RuneMainStats(Handle<Node> node);

    void SetNextVisible(bool visible);

    Handle<Label> nameLabel;
    Handle<Label> curLabel;
    Handle<Label> nextLabel;

private:
    Handle<Node> arrowSprite;
};

class RuneSubStats : public UIView {
public:
    explicit RuneSubStats(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    Handle<Label> nameLabel;
    Handle<Label> curLabel;
};

}  // namespace wm
