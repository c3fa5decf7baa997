#pragma once

#include "hotupdate/adaptors/il_adaptor.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// A window whose class is a script's. A script's hook replaces the compiled one, and reaches it by calling
/// `BaseUI.OnPreOpen(self)` and the like.
class BaseUIILAdaptor : public NamedILAdaptor<BaseUI> {
public:
    /// A new window of the class with that short or full name. Empty when the library has no such window.
    static Ref<BaseUI> Create(const std::string& className);

    std::string ResourceName() override;
    int GetOpenPrority() override;
    void Init() override;
    void Release() override;
    void Run() override;
    void OnInitUICtrl() override;
    void InitLocalLanguage() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;
    void OnAfterClose() override;

    using BaseUI::BindNode;
    using BaseUI::CloseOnClick;
    using BaseUI::OnClick;
};

}  // namespace wm
