#pragma once

#include <string_view>

#include "ui/framework/ui_view.h"

namespace wm {

/// A part of the windows of doing things with a friend. Made on no node, it binds nothing and each of its
/// operations does nothing, so that a layout may leave a part out.
class InteractPanel : public UIView {
public:
    explicit InteractPanel(Handle<Node> node) : UIView(std::move(node)) {}

    bool IsBound() const { return static_cast<bool>(parentGO); }

protected:
    /// Empty, without a word, when this panel has no node itself.
    Handle<Node> BindPart(std::string_view path) const { return IsBound() ? BindNode(path) : nullptr; }
};

}  // namespace wm
