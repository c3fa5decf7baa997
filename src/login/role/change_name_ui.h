/*
 * Declares the window for a new name; the request and its reply are separate steps, joined by the
 * server's answer that PlayerMgr passes on.
 */
#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPlayerChangeNameRes;
}

namespace wm {

class InputField;

/// Renames the role, for a rename card.
class ChangeNameUI : public TBaseUI<ChangeNameUI> {
public:
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void Rename();
    void OnChangeNameRes(Ref<MSG::MsgPlayerChangeNameRes> reply);

    Handle<InputField> nameInput;
};

}  // namespace wm
