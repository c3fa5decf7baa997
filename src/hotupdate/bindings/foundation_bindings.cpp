#include "app/trvx_process_mgr.h"
#include "assets/local_asset_mgr.h"
#include "config/const_value_config.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "core/game_mgr.h"
#include "engine/gui/atlas.h"
#include "engine/scene/prefab.h"
#include "engine/script/script.h"
#include "engine/script/script_class.h"

namespace wm {
namespace {

ScriptValue FormatMessage(ScriptArgs args) {
    std::vector<FormatArg> values;
    for (const ScriptValue& argument : args.subspan(args.empty() ? 0 : 1)) {
        if (const auto* integer = std::get_if<std::int64_t>(&argument.GetData())) {
            values.emplace_back(*integer);
        } else if (const auto* number = std::get_if<double>(&argument.GetData())) {
            values.emplace_back(*number);
        } else {
            values.emplace_back(argument.AsText());
        }
    }
    return MsgCfgTool::GetMsgCfgFormatList(ArgumentAt(args, 0).AsText(), values);
}

}  // namespace

WM_SCRIPT_CLASS(MsgCfgTool) {
    type.Static("GetMessage", &MsgCfgTool::GetMessage);
    ScriptClassInfo::Of(typeid(MsgCfgTool), "MsgCfgTool").AddFunction("GetMsgCfgFormat", FormatMessage);
}

WM_SCRIPT_CLASS(ConstValueTool) {
    type.Static("GetIntValue", &ConstValueTool::GetIntValue);
    type.Static("GetFloatValue", &ConstValueTool::GetFloatValue);
    type.Static("GetStringValue", &ConstValueTool::GetStringValue);
}

WM_SCRIPT_CLASS(ItemConfig) {
    type.Static("GetConfig", [](std::uint32_t id) { return ItemConfigMgr::Instance().GetConfig(id); });
    type.ReadOnly("ID", &ItemConfig::ID);
    type.ReadOnly("Name", &ItemConfig::Name);
    type.ReadOnly("Description", &ItemConfig::Description);
    type.ReadOnly("ItemType", &ItemConfig::ItemType);
    type.ReadOnly("Rank", &ItemConfig::Rank);
    type.ReadOnly("AtlasId", &ItemConfig::AtlasId);
    type.ReadOnly("IconName", &ItemConfig::IconName);
}

WM_SCRIPT_CLASS(LocalAssetMgr) {
    type.Method("LoadAtlas", &LocalAssetMgr::LoadAtlas);
    type.Method("LoadUISharedTemplate", &LocalAssetMgr::LoadUISharedTemplate);
    type.Method("LoadUIEffect", &LocalAssetMgr::LoadUIEffect);
    type.Method("LoadSceneEffect", &LocalAssetMgr::LoadSceneEffect);
    type.Method("LoadSkillEffect", &LocalAssetMgr::LoadSkillEffect);
}

WM_SCRIPT_CLASS(GameMgr) {
    type.Method("RegisterGameModule", &GameMgr::RegisterGameModule);
    type.Method("UnRegisterGameModule", &GameMgr::UnRegisterGameModule);
    type.Subscribable("OnRunAction", &GameMgr::OnRunAction);
}

WM_SCRIPT_CLASS(TRVXProcessMgr) {
    type.Method("Init", &TRVXProcessMgr::Init);
    type.Method("Start", &TRVXProcessMgr::Start);
    type.Method("Release", &TRVXProcessMgr::Release);
    type.Subscribable("OnEnterMainGameAction", &TRVXProcessMgr::OnEnterMainGameAction);
}

WM_SCRIPT_GLOBALS(Edition) {
    Script::SetGlobal("IsVestEdition", [] { return Edition::IsVest(); });
}

}  // namespace wm
