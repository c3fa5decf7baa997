/*
 * Finds controls by path below a view's node, logs those that the layout lacks, and gives buttons
 * their click handlers. `BindNode` and `OnClick` report a missing control, while `ShowIfPresent`
 * passes over it in silence.
 */
#include "ui/framework/ui_view.h"

#include "core/debug_log.h"
#include "engine/gui/controls/button.h"
#include "ui/framework/window_host.h"

namespace wm {

Handle<Node> UIView::BindNode(std::string_view path) const {
    const Handle<Node> node = parentGO->Find(path);
    if (!node) {
        ReportMissing(path, typeid(Node));
    }
    return node;
}

Handle<Button> UIView::OnClick(std::string_view path, Action<> action) {
    const Handle<Button> button = Bind<Button>(path);
    if (button) {
        SetClickHandler(*button, this, std::move(action));
    }
    return button;
}

void UIView::ShowIfPresent(std::string_view path, bool shown) const {
    if (const Handle<Node> part = parentGO->Find(path)) {
        part->SetActive(shown);
    }
}

void UIView::ReportMissing(std::string_view path, const std::type_info& kind) const {
    DebugLog::LogErrorFormat("{0} finds no {1} at {2}/{3}", TypeName(typeid(*this)), TypeName(kind),
                             parentGO->Path(), path);
}

void SetClickHandler(Button& button, const Tracked* owner, Action<> action) {
    // The old handlers go first, so binding a button twice does not play the sound and run an
    // action twice for one click.
    button.onClick.Clear();
    button.onClick.Add(owner, [action = std::move(action)] {
        WindowHost::PlaySound("SFX_SELECT");
        action();
    });
}

}  // namespace wm
