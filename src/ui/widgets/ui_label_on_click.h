#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace wm {

/// Reports a click on a link of its node's label.
class UILabelOnClick : public Component {
public:
    void OnAttach() override;

    /// Given the link's target.
    Action<const std::string&> OnClickedTextAction;

private:
    void OnClick();
};

}  // namespace wm
