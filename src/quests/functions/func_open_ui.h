#pragma once

#include "quests/functions/function_token_type.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class Sprite;

/// Pops up in the world when one of the major functions opens.
class FuncOpenUI : public TBaseUI<FuncOpenUI> {
public:
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void OnSystemFuncOpenAction(eFunctionTokenType function);

    eFunctionTokenType funcTokenType = eFunctionTokenType::eFTT_None;
    Handle<Sprite> funcIcon;
    Handle<Label> funcLabel;
};

}  // namespace wm
