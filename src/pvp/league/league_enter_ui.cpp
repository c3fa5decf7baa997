/*
 * Offers the entrances to the competitive modes and locks those the player may not use yet. The
 * window builds one LeagueButtonWidget per mode when its controls are set up and refreshes them at
 * each opening, so a mode unlocked in between shows as open. A press runs the mode's own action;
 * the window then hides itself only if its flag asks for that, which OpenHonorPvp sets.
 */
#include "pvp/league/league_enter_ui.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/cross_league/cross_serv_pvp_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_unlock_config.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

// A grey of about 0.42 in each channel, fully opaque, used to darken a locked picture.
constexpr Color kLockedTint{107.0f / 255.0f, 107.0f / 255.0f, 107.0f / 255.0f, 1.0f};
constexpr std::string_view kHonorPvpWindow = "HonorPvpUI";

}  // namespace

WM_WINDOW(LeagueEnterUI);

LeagueButtonWidget::LeagueButtonWidget(Handle<Node> node, eFunctionTokenType function, Action<> onClick,
                                       Callback<bool()> validator, std::string customLockString)
    : UIView(std::move(node)),
      ftType(function),
      onClick(std::move(onClick)),
      validator(std::move(validator)),
      customLockString(std::move(customLockString)) {
    // In this body onClick, validator and customLockString name the parameters, which have been
    // moved from; code added here must use the members through this.
    leagueButton = Bind<Button>();
    leagueSprite = Bind<Sprite>();
    lockObject = BindNode("LockObject");
    lockLabel = Bind<Label>("LockObject/Label");
    unlockConfig = FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(function));
}

void LeagueButtonWidget::Refresh() {
    // The function must be open and the validator, if there is one, must agree; an empty validator
    // counts as agreement.
    const bool open = FunctionTokenMgr::Instance().IsOpenSysFunc(ftType) && (!validator || validator());
    lockObject->SetActive(!open);
    // A custom text wins over the table's reminder. With neither, the label keeps the text it had.
    if (!customLockString.empty()) {
        lockLabel->SetText(customLockString);
    } else if (unlockConfig) {
        lockLabel->SetText(unlockConfig->UnlockReminder);
    }
    leagueSprite->SetColor(open ? Color() : kLockedTint);
    leagueButton->SetInteractable(open);
    leagueButton->SetOnClick([this] {
        LeagueEnterUI& hub = LeagueEnterUI::Instance();
        // The order matters: the action may set the flag, so a reset after it would lose the
        // answer, and the check has to follow both.
        hub.ResetVisibleState();
        onClick();
        if (hub.IsUnVisibleState()) {
            hub.SetVisible(false);
        }
    });
}

void LeagueEnterUI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    const auto entry = [this](std::string_view path, eFunctionTokenType function, Action<> press) {
        // No validator or lock text is given here, so these four buttons rest on their function
        // token and the table's reminder.
        buttonWidgets.push_back(MakeRef<LeagueButtonWidget>(BindNode(path), function, std::move(press)));
    };
    entry("ArenaLeagueButton", eFTT_ArenaLeague, [] { ArenaNewUI::Instance().SetVisible(true); });
    entry("PvpLeagueButton", eFTT_PvpLeague, [] { PvpLeagueUI::Instance().SetVisible(true); });
    entry("CrossServerButton", eFTT_CrossServPvp, [] { CrossServPvpUI::Instance().SetVisible(true); });
    entry("HonorPvpButton", eFTT_HonorPvp, [this] { OpenHonorPvp(); });
}

void LeagueEnterUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    for (const Ref<LeagueButtonWidget>& button : buttonWidgets) {
        button->Refresh();
    }
    // Registers how to bring this window back, by showing it again through the singleton.
    UIContextMgr::Instance().Push(this, [] { LeagueEnterUI::Instance().SetVisible(true); });
}

void LeagueEnterUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
}

void LeagueEnterUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void LeagueEnterUI::OpenHonorPvp() {
    // Show is called on the script library's window, and its result decides whether this window
    // hides after the press. The other three entries leave the flag as the reset put it.
    isUnVisibleState = ILObjectModel::GetSingleInstance(kHonorPvpWindow).GetMethodReturn<bool>("Show");
}

}  // namespace wm
