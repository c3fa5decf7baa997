/*
 * Registers with the script library the league-window methods that scripts may call, one block per
 * window class. Most entries bind a member function directly. The match window's ShowUI goes
 * through a hand-written function, because it accepts a handler type followed by a varying number
 * of values.
 */
#include <algorithm>

#include "engine/script/script_class.h"
#include "pvp/league/league_side_windows.h"
#include "pvp/league/pvp_league_match_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "pvp/league/pvp_league_waiting_ui.h"

// What the script library calls of the league windows.
namespace wm {

WM_SCRIPT_CLASS(PvpLeagueMatchWaitingUI) {
    type.Method("ShowUI", &PvpLeagueMatchWaitingUI::ShowUI);
    type.Method("RegisterWaitingHandle", &PvpLeagueMatchWaitingUI::RegisterWaitingHandle);
    type.Method("UnregisterWaitingHandle", &PvpLeagueMatchWaitingUI::UnregisterWaitingHandle);
}

WM_SCRIPT_CLASS(PvpLeagueMatchUI) {
    // `window:ShowUI(handlerType, ...)`: whatever follows the type is kept for the handler.
    ScriptClassInfo::Of(typeid(PvpLeagueMatchUI), "PvpLeagueMatchUI")
        .AddFunction("ShowUI", [](ScriptArgs args) -> ScriptValue {
            // Index 0 holds the window itself, since scripts call this with a colon; the handler
            // type is at index 1.
            const ScriptValue& self = ArgumentAt(args, 0);
            auto* window = self.As<PvpLeagueMatchUI*>();
            if (window == nullptr) {
                self.ThrowMismatch("PvpLeagueMatchUI");
            }
            // The min keeps the offset inside the span when a call passes fewer than two values.
            // With five arguments the last three are kept; with two or fewer the list is empty.
            const ScriptArgs arguments = args.subspan(std::min<std::size_t>(args.size(), 2));
            window->ShowUI(ArgumentAt(args, 1).As<std::string>(),
                           List<ScriptValue>(arguments.begin(), arguments.end()));
            return {};
        });
    type.Method("GetArgs", &PvpLeagueMatchUI::GetArgs);
    type.Method("RegMatchHandler", &PvpLeagueMatchUI::RegMatchHandler);
    type.Method("UnRegMatchHandler", &PvpLeagueMatchUI::UnRegMatchHandler);
    type.Method("GetPageIndex", &PvpLeagueMatchUI::GetPageIndex);
    type.Method("Refresh", &PvpLeagueMatchUI::Refresh);
}

WM_SCRIPT_CLASS(PvpLeagueMatchSuccessUI) {
    type.Method("ShowUI", &PvpLeagueMatchSuccessUI::ShowUI);
}

WM_SCRIPT_CLASS(PvpLeagueRuleUI) {
    type.Method("ShowUI", &PvpLeagueRuleUI::ShowUI);
}

WM_SCRIPT_CLASS(PvpLeagueUI) {
    type.Method("RefreshRedPoint", &PvpLeagueUI::RefreshRedPoint);
}

}  // namespace wm
