/*
 * Adds, where the configuration asks for it, a node that lasts across scenes and toggles the
 * console window with the Home key.
 */
#include "app/debug/gm_console_key.h"

#include "app/game_process_mgr.h"
#include "core/client_config.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "ui/framework/ui_mgr.h"

namespace wm {

WM_COMPONENT(GmConsoleKey);

void GmConsoleKey::AddIfConfigured() {
    // The search by name keeps a repeated call from adding a second node, whose toggle would undo
    // the first.
    if (ClientConfig::Current().gmConsole && !Node::FindInScenes("GmConsoleKey")) {
        const Handle<Node> node = Node::Create("GmConsoleKey");
        node->KeepAcrossScenes();
        node->Add<GmConsoleKey>();
    }
}

void GmConsoleKey::Update() {
    if (Input::WasKeyPressed(Key::Home) && GameProcessMgr::Instance().IsEnterWorld()) {
        // By name, as any window is reached that nothing of the game opens.
        const Handle<BaseUI> console = UIMgr::Instance().GetUI("GMUI");
        console->SetVisible(!console->IsVisible());
    }
}

}  // namespace wm
