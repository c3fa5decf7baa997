#pragma once

#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgSetRoleNameRes;
}

namespace wm {

class InputField;

/// Takes the new role's name, and asks the server to make the role.
class SelectRoleNameUIModule : public UIView {
public:
    SelectRoleNameUIModule(Handle<Node> node, Action<> onCreated);

    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }

private:
    void CreateRole();
    void OnSetRoleName(Ref<MSG::MsgSetRoleNameRes> reply);

    Handle<InputField> nameInput;
    Action<> onCreated;
};

}  // namespace wm
