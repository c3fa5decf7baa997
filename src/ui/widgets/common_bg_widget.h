#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

class BaseUI;

/// A window's background, whose "CloseButton" and "BlurButton" hide the window. It may lack the second.
class CommonBgWidget : public UIView {
public:
    CommonBgWidget(Handle<Node> container, Handle<BaseUI> baseUI);
};

}  // namespace wm
