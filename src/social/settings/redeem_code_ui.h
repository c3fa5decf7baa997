#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgRedeemCodeRes;
}

namespace wm {

class InputField;

/// Takes a gift code. Replies are shown whether the window is open or not.
class RedeemCodeUI : public TBaseUI<RedeemCodeUI> {
public:
    /// A code takes fewer bytes than this.
    static constexpr std::size_t kCodeBytesLimit = 100;

    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void Submit();
    void OnRedeemCodeResAction(Ref<MSG::MsgRedeemCodeRes> reply);

    Handle<InputField> uiInput;
};

}  // namespace wm
