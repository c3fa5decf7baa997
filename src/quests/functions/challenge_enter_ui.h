#pragma once

#include "engine/base/list.h"
#include "quests/functions/challenge_entry_config.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Button;
class Label;
class MainUIBackWidget;
class Sprite;

/// One door of the challenge menu: the mode's card, a lock with its unlock hint, and the double-drop badge.
class ChallengeEnterWidget : public UIView {
public:
    explicit ChallengeEnterWidget(Handle<Node> node);

    void Refresh(const ChallengeEntryConfig& entryConfig);

    /// A locked door explains itself; an open one asks the script library for the mode's window.
    static void OpenUIByFunctionTokenType(eFunctionTokenType functionType);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetPosition(Vec3 local) { parentGO->SetLocalPosition(local); }

private:
    Handle<Sprite> iconSprite;
    Handle<Button> mainButton;
    Handle<Node> lockObject;
    Handle<Label> lockReason;
    Handle<Node> doubleDropSprite;
};

/// The menu of the challenge modes, one door per row of its table, in a zigzag of two rows.
class ChallengeEnterUI : public TBaseUI<ChallengeEnterUI> {
public:
    void OnSystemFunctionUpdateAction();

    const List<Ref<ChallengeEnterWidget>>& Entries() const { return funcContainer; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnAfterOpen() override;

private:
    Ref<MainUIBackWidget> backWidget;
    Handle<Node> entryTemplate;
    Handle<Node> itemParent;
    List<Ref<ChallengeEnterWidget>> funcContainer;
};

}  // namespace wm
