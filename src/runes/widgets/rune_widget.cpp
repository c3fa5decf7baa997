/*
 * Draws a rune as a button and passes on clicks and long presses with the rune it holds. `Refresh`
 * fills the sprites and stores the record, and `Clear` empties both and hides the button. That
 * stored record decides whether a press does anything. By default a long press opens the shared
 * `RunePressUI` tip and a release hides it; an owner can replace both handlers. Two small views
 * for a rune's stat lines follow at the end.
 */
#include "runes/widgets/rune_widget.h"

#include "assets/local_asset_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/scene/prefab.h"
#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_capsule_config.h"
#include "runes/rune_tool.h"
#include "runes/widgets/rune_press_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/ui_tool.h"

namespace wm {
namespace {

constexpr char kHolderName[] = "RuneButton";

/// The background turns with the slot. The steps are uneven on purpose: the art is drawn for them.
float SlotAngle(std::uint32_t slot) {
    // Each step is 45 degrees except from slot 3 to 4, which is 90. Slot 1 and any number outside
    // 2 to 6 stay unturned.
    switch (slot) {
        case 2:
            return -45;
        case 3:
            return -90;
        case 4:
            return -180;
        case 5:
            return -225;
        case 6:
            return -270;
        default:
            return 0;
    }
}

}  // namespace

// An icon-only widget leaves stars, level and marks unbound, which is why `Refresh` and `Clear`
// touch them only under the same flag.
RuneWidget::RuneWidget(Handle<Node> node, ClickAction onClick, bool isOnlyIcon)
    : UIView(std::move(node)), isOnlyIcon(isOnlyIcon), onRuneClickAction(std::move(onClick)) {
    runeButton = Bind<Button>();
    runeBgSprite = Bind<Sprite>("RuneSprite");
    runeIconSprite = Bind<Sprite>("RuneSprite/NewSprite");
    if (!isOnlyIcon) {
        starSprite = Bind<Sprite>("StarSprite");
        lvLabel = Bind<Label>("LvLabel");
        // A layout may leave the marks out.
        lockSprite = parentGO->Find("LockSprite");
        discardSprite = parentGO->Find("DiscardSprite");
    }
    UILogicToolMgr::Instance().SetButtonEvent(runeButton, {this, &RuneWidget::OnClick});
    // Cleared first because a reused node may still carry the handlers of an earlier widget, which
    // would run beside these.
    runeButton->onLongPress.Clear();
    runeButton->onLongPress.Add(this, &RuneWidget::OnLongPress);
    runeButton->onRelease.Clear();
    runeButton->onRelease.Add(this, Action<>(&RunePressUI::Hide));
}

Ref<RuneWidget> RuneWidget::ButtonIn(Handle<Node> parent) {
    // A cell made again over a list's reused node finds the button of the one before.
    Handle<Node> holder = parent->Find(kHolderName);
    if (!holder) {
        const Ref<Prefab> prefab = LocalAssetMgr::Instance().LoadUISharedTemplate("runebutton");
        holder = prefab ? prefab->Instantiate(parent) : nullptr;
    }
    // Reached when the template does not load or gives no instance. A null holder could not be
    // searched for its button below.
    if (!holder) {
        throw Error("The rune button cannot be loaded");
    }
    // The new instance gets the name searched for above, so a second call on the same parent finds
    // it instead of adding another. The button proper is a child of the same name inside this
    // holder.
    holder->SetName(kHolderName);
    return MakeRef<RuneWidget>(holder->Find("RuneButton"), nullptr, false);
}

// A null rune empties and hides the widget, so callers can pass on a missing rune without a test
// of their own.
void RuneWidget::Refresh(const Ref<MSG::MsgRuneDataInfo>& rune) {
    if (!rune) {
        return Clear();
    }
    RuneTool::SetRuneSprite(runeBgSprite, RuneTool::GetRuneBgSpriteName(rune->rarity));
    runeBgSprite->GetNode()->SetLocalEulerAngles({0, 0, SlotAngle(rune->pos)});
    RuneTool::SetRuneTypeSprite(runeIconSprite, rune->runeType, rune->rarity);
    // Upright on the turned background.
    runeIconSprite->GetNode()->SetRotation(Quat(1, 0, 0, 0));
    if (!isOnlyIcon) {
        RuneTool::SetRuneSprite(starSprite, RuneTool::GetRuneStarSpriteName(rune->star));
        // Level 0 shows no text, level 5 shows "+5".
        lvLabel->SetText(rune->lv != 0 ? Format("+{0}", rune->lv) : "");
        // The marks are optional in the layout, unlike the stars and the level label, which are
        // used untested.
        if (lockSprite) {
            lockSprite->SetActive(rune->isLock);
        }
        if (discardSprite) {
            discardSprite->SetActive(rune->isDiscard);
        }
    }
    // From here on clicks and long presses act on this rune. The reference is shared with the
    // caller, not a copy of the record.
    runeData = rune;
    SetVisible(true);
}

// Builds a record with the capsule's slot, stars, type and rarity and draws it like any other.
// `GetRuneData`, clicks and the tip then get this made record, not one from the bag.
void RuneWidget::Refresh(const RuneCapsuleConfig& capsule) {
    const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
    rune->pos = capsule.Location;
    rune->star = capsule.RuneStar;
    rune->runeType = static_cast<std::uint32_t>(capsule.Type);
    rune->rarity = capsule.Rare;
    Refresh(rune);
}

void RuneWidget::Clear() {
    // Without a record, `OnClick` and `OnLongPress` do nothing.
    runeData = nullptr;
    RuneTool::SetRuneSprite(runeBgSprite, "");
    RuneTool::SetRuneSprite(runeIconSprite, "");
    if (!isOnlyIcon) {
        RuneTool::SetRuneSprite(starSprite, "");
        lvLabel->SetText("");
        for (const Handle<Node>& mark : {lockSprite, discardSprite}) {
            if (mark) {
                mark->SetActive(false);
            }
        }
    }
    SetVisible(false);
}

void RuneWidget::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

bool RuneWidget::IsVisible() const {
    return parentGO->ActiveSelf();
}

void RuneWidget::SetLocalPosition(float x, float y, float z) {
    parentGO->SetLocalPosition({x, y, z});
}

void RuneWidget::SetButtonLongPress(Action<> action) {
    // Clearing first makes this a replacement: the tip no longer opens by itself, and an owner
    // that wants one has to show it.
    runeButton->onLongPress.Clear();
    runeButton->onLongPress.Add(this, std::move(action));
}

void RuneWidget::SetButtonRelease(Action<> action) {
    runeButton->onRelease.Clear();
    runeButton->onRelease.Add(this, std::move(action));
}

// The click action may be empty, as it is for widgets made by `ButtonIn`.
void RuneWidget::OnClick() {
    if (runeData && onRuneClickAction) {
        onRuneClickAction(runeData);
    }
}

void RuneWidget::OnLongPress() {
    if (!runeData) {
        return;
    }
    RunePressUI& tip = RunePressUI::Instance();
    // Shown before it is placed, because `Show` loads the layout that `SetPoition` measures. The
    // background's width goes along so that the tip stands beside the icon and not over it.
    tip.Show(runeData);
    tip.SetPoition(UITool::GetUIRootPos(parentGO->Position()), runeBgSprite->Size().x);
}

RuneMainStats::RuneMainStats(Handle<Node> node) : UIView(std::move(node)) {
    nameLabel = Bind<Label>("LeftContainer/AttrNameLabel");
    curLabel = Bind<Label>("LeftContainer/CurLabel");
    nextLabel = Bind<Label>("RightContainer/NextLabel");
    arrowSprite = BindNode("ArrowSprite");
}

void RuneMainStats::SetNextVisible(bool visible) {
    arrowSprite->SetActive(visible);
    // Switches the label's parent, "RightContainer", so anything else in that container goes with
    // the label.
    nextLabel->GetNode()->Parent()->SetActive(visible);
}

RuneSubStats::RuneSubStats(Handle<Node> node) : UIView(std::move(node)) {
    nameLabel = Bind<Label>("AttrNameLabel");
    curLabel = Bind<Label>("CurLabel");
}

}  // namespace wm
