/*
 * Checks a typed or drawn name, sends the request that makes the role, and reacts to the server's
 * answer. The request takes its role and clothes from SelectRoleMgr, with the clothes turned from
 * type and param into rows of the fashion table. The answer comes back through the manager's
 * OnSetRoleNameAction: a refusal shows a hint and leaves the panel as it is, while success calls
 * the onCreated action given at construction.
 */
#include "login/role/select_role_name_ui_module.h"

#include "engine/gui/controls/input_field.h"
#include "login/role/select_role_mgr.h"
#include "login/role/select_role_tool.h"
#include "net/net_mgr.h"
#include "protocol/system/player.pb.h"
#include "social/fashion/stylish_config_tool.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/model/actor_avatar.h"

namespace wm {
namespace {

constexpr int kFailed = -1;
constexpr int kNameTaken = 1;

/// The fashion rows of all that the model wears but its hair. Nothing when one has no row.
std::optional<List<std::uint32_t>> WornRows(const ActorAvatar& avatar, ePlayerRoleType role) {
    List<std::uint32_t> ids;
    for (const eStylishType type : kStylishTypes) {
        const std::uint32_t param = avatar.GetStylishParam(type);
        // A param of 0 marks a place with nothing to send. Without this skip, a 0 that has no row
        // of its own would cancel the whole request.
        if (type == eStylishType::eST_Hair || param == 0) {
            continue;
        }
        const Ref<StylishConfig> row = StylishConfigTool::GetStylishCfgByTypeAndParam(role, type, param);
        if (!row) {
            Log::Error("The fashion table has no {0} {1} for {2}", type, param, role);
            return std::nullopt;
        }
        ids.push_back(row->ID);
    }
    return ids;
}

}  // namespace

SelectRoleNameUIModule::SelectRoleNameUIModule(Handle<Node> node, Action<> onCreated)
    : UIView(node), nameInput(Bind<InputField>("NameInput")), onCreated(std::move(onCreated)) {
    OnClick("DiceButton", [this] { nameInput->SetValue(SelectRoleTool::GetRandomName()); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "StartButton", [this] { CreateRole(); }, MSG_PLAYER_SETROLENAME_RES);
    SelectRoleMgr::Instance().OnSetRoleNameAction.Add(this, &SelectRoleNameUIModule::OnSetRoleName);
}

void SelectRoleNameUIModule::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    if (visible) {
        // Each showing starts with an empty field, also after a step back to the clothes.
        nameInput->SetValue("");
    }
}

void SelectRoleNameUIModule::CreateRole() {
    const SelectRoleMgr& creation = SelectRoleMgr::Instance();
    const Ref<ActorAvatar> avatar = creation.GetActorAvatar();
    if (!avatar) {
        HintsUI::Instance().ShowByMsgId("SelectRoleUI_SelectOneRole");
        return;
    }
    if (!SelectRoleTool::CheckName(nameInput->Value(), "SelectRoleUI_NameEmpty", "SelectRoleUI_NameToLong")) {
        return;
    }
    // A missing row yields no list, and then nothing is sent. An empty list still counts as a
    // value and is sent.
    if (const auto worn = WornRows(*avatar, creation.GetRoleType())) {
        MSG::MsgSetRoleNameReq request;
        request.rolename = nameInput->Value();
        request.role = static_cast<std::uint32_t>(creation.GetRoleType());
        request.stylishCfgId = *worn;
        NetMgr::Instance().SendMsg(MSG_PLAYER_SETROLENAME_REQ, request);
    }
}

void SelectRoleNameUIModule::OnSetRoleName(Ref<MSG::MsgSetRoleNameRes> reply) {
    if (reply->errorCode == kFailed) {
        HintsUI::Instance().ShowByMsgId("UnknowException");
    } else if (reply->errorCode == kNameTaken) {
        HintsUI::Instance().ShowByMsgId("SelectRoleUI_NameExist");
    } else {
        // Any code besides -1 and 1 counts as success, so 0 ends up here.
        onCreated();
    }
}

}  // namespace wm
