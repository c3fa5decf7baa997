#pragma once

#include <string>

#include "quests/functions/function_token_type.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Button;
class Label;
class MainUIBackWidget;
class Sprite;
struct FunctionUnlockConfig;

/// An entry of the league hub: locked, grey and with its unlock reminder until its function opens.
class LeagueButtonWidget : public UIView {
public:
    LeagueButtonWidget(Handle<Node> node, eFunctionTokenType function, Action<> onClick,
                       Callback<bool()> validator = nullptr, std::string customLockString = {});

    /// The lock follows the function at each opening of the hub.
    void Refresh();

private:
    eFunctionTokenType ftType;
    Action<> onClick;
    Callback<bool()> validator;
    std::string customLockString;
    Handle<Button> leagueButton;
    Handle<Sprite> leagueSprite;
    Handle<Node> lockObject;
    Handle<Label> lockLabel;
    Ref<FunctionUnlockConfig> unlockConfig;
};

/// The hub of the player-against-player modes, opened from the HUD.
class LeagueEnterUI : public TBaseUI<LeagueEnterUI> {
public:
    void ResetVisibleState() { isUnVisibleState = true; }
    bool IsUnVisibleState() const { return isUnVisibleState; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void OnAfterOpen() override;

private:
    /// The hub stays open unless the script library's window says it opened.
    void OpenHonorPvp();

    Ref<MainUIBackWidget> backWidget;
    List<Ref<LeagueButtonWidget>> buttonWidgets;
    bool isUnVisibleState = true;
};

}  // namespace wm
