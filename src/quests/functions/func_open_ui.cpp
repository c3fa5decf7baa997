/*
 * Announces a newly opened function if it is in the small table of icons and texts. The window
 * subscribes in Init, before it is ever shown, since the open event is what queues it. The handler
 * stores the function and hands the window to the scene's opening manager, and OnPreOpen looks the
 * function up again to fill the icon and the label.
 */
#include "quests/functions/func_open_ui.h"

#include <string>
#include <utility>

#include "config/msg_cfg_tool.h"
#include "engine/base/ordered_map.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

/// The icon and the words of each function that is worth a pop-up.
using FuncEntry = std::pair<std::string, std::string>;

// Built on the first call and then kept, so the message texts are looked up at that moment and not
// during static initialization.
const OrderedMap<eFunctionTokenType, FuncEntry>& funcTokeTypes() {
    static const OrderedMap<eFunctionTokenType, FuncEntry> entries = [] {
        OrderedMap<eFunctionTokenType, FuncEntry> built;
        built.Set(eFTT_Consortia, {"MainIcon3", MsgCfgTool::GetMessage("FuncOpenUI_0")});
        built.Set(eFTT_Friend, {"MainIcon4", MsgCfgTool::GetMessage("FuncOpenUI_1")});
        built.Set(eFTT_PvpLeague, {"MainIcon5", MsgCfgTool::GetMessage("FuncOpenUI_2")});
        built.Set(eFTT_Hunter, {"MainIcon6", MsgCfgTool::GetMessage("WorldMap_Building8")});
        built.Set(eFTT_FightNpc, {"MainIcon8", MsgCfgTool::GetMessage("NpcTalkUI_Fight")});
        return built;
    }();
    return entries;
}

}  // namespace

WM_WINDOW(FuncOpenUI);

void FuncOpenUI::Init() {
    BaseUI::Init();
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Add(this, &FuncOpenUI::OnSystemFuncOpenAction);
}

void FuncOpenUI::Release() {
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.RemoveAll(this);
    BaseUI::Release();
}

void FuncOpenUI::OnInitUICtrl() {
    funcIcon = Bind<Sprite>("FuncIcon");
    funcLabel = Bind<Label>("TitleBody/Label");
    CloseOnClick("BgContainer/BlurButton");
}

void FuncOpenUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // The starting value eFTT_None has no entry; the controls then keep what they have.
    const FuncEntry* entry = funcTokeTypes().Find(funcTokenType);
    if (entry) {
        funcIcon->SetSpriteName(entry->first);
        funcLabel->SetText(entry->second);
    }
}

void FuncOpenUI::OnSystemFuncOpenAction(eFunctionTokenType function) {
    // A function outside the table neither opens the window nor overwrites one that is waiting to
    // be shown.
    if (!funcTokeTypes().Contains(function)) {
        return;
    }
    // Queued once: a second function before it shows only changes what it will show.
    funcTokenType = function;
    MainSceneOpenUIMgr::Instance().OpenUI(this);
}

}  // namespace wm
