#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace wm {

class Button;

/// Code that drives a part of a layout: the base of windows, their containers and widgets, and list cells.
/// Paths start at the part's node. A missing control is logged with its path and gives an empty handle.
class UIView : public Tracked {
public:
    UIView() = default;
    explicit UIView(Handle<Node> node) : parentGO(std::move(node)) {}

    Handle<Node> GetSceneNode() const { return parentGO; }

protected:
    Handle<Node> BindNode(std::string_view path) const;

    template <class T>
    Handle<T> Bind(std::string_view path = {}) const {
        const Handle<T> control = parentGO->Get<T>(path);
        if (!control) {
            ReportMissing(path, typeid(T));
        }
        return control;
    }

    /// Makes `action` the button's only click handler, after the select sound, while this object lives.
    Handle<Button> OnClick(std::string_view path, Action<> action);

    /// For a part that a layout may leave out.
    void ShowIfPresent(std::string_view path, bool shown) const;

    Handle<Node> parentGO;

private:
    void ReportMissing(std::string_view path, const std::type_info& kind) const;
};

/// Makes `action` the button's only click handler, after the select sound, while `owner` (if any) lives.
void SetClickHandler(Button& button, const Tracked* owner, Action<> action);

}  // namespace wm
