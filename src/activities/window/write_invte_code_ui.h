#pragma once

#include <string_view>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class InputField;
class RewardItemWidget;

/// Where an invited player enters the inviter's code, once, for a fixed reward.
class WriteInvteCodeUI : public TBaseUI<WriteInvteCodeUI> {
public:
    static constexpr int kCodeLength = 6;

    /// Counted as the code's owners count it, in UTF-16 units.
    static int CodeLength(std::string_view code);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void refresh();
    void OnSubmit();

    Handle<InputField> inviteCodeInput;
    List<Ref<RewardItemWidget>> rwdItemWigetList;
};

}  // namespace wm
