#include "app/debug/gm_console_key.h"

#include "app/debug/gm_ui.h"
#include "app/game_process_mgr.h"
#include "core/client_config.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(GmConsoleKey);

void GmConsoleKey::AddIfConfigured() {
    if (ClientConfig::Current().gmConsole && !Node::FindInScenes("GmConsoleKey")) {
        const Handle<Node> node = Node::Create("GmConsoleKey");
        node->KeepAcrossScenes();
        node->Add<GmConsoleKey>();
    }
}

void GmConsoleKey::Update() {
    if (Input::WasKeyPressed(Key::Home) && GameProcessMgr::Instance().IsEnterWorld()) {
        GMUI::Instance().SetVisible(!GMUI::Instance().IsVisible());
    }
}

}  // namespace wm
