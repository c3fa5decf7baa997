/*
 * Runs the poster window: it builds the posters and loads their stage once the controls are ready,
 * shows one poster at a time, and switches the stage on and off with the window. The share button
 * starts a capture whose callback closes the window.
 */
#include "social/share/share_ui.h"

#include "core/co_delegator.h"
#include "engine/base/format.h"
#include "social/share/share_form_container.h"
#include "social/share/share_mgr.h"
#include "social/share/share_pos_scene_node.h"
#include "ui/models/ui3d_object_pos_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kForms = 2;

}  // namespace

WM_WINDOW(ShareUI);

void ShareUI::ShowUI(std::uint32_t nIndex) {
    if (!CheckLoadResource()) {
        return;
    }
    SetVisible(true);
    if (const Ref<ShareFormContainer> form = shareFormDict.Get(nIndex)) {
        // Both posters are hidden first, which destroys the models of the one shown before.
        CloseForms();
        form->SetVisible(true);
    }
}

void ShareUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    for (std::uint32_t index = 1; index <= kForms; ++index) {
        shareFormDict.Set(index,
                          MakeRef<ShareFormContainer>(index, BindNode(Format("Form{0}Widget", index))));
    }
    // Without the stage the window still works, but the posters find no form and stay hidden.
    if (const Handle<Node> stage =
            UI3dObjectPosMgr::Instance().LoadSceneNode("Component/UI3DPos", "ShareObjectPos")) {
        sharePosSceneNode = MakeRef<SharePosSceneNode>(stage);
        sharePosSceneNode->SetVisible(false);
    }
    OnClick("ShareButton", [this] { OnShare(); });
}

void ShareUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    if (sharePosSceneNode) {
        sharePosSceneNode->SetVisible(true);
    }
}

void ShareUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Hiding the posters also destroys their models, so none are left on the stage while the
    // window is closed.
    CloseForms();
    if (sharePosSceneNode) {
        sharePosSceneNode->SetVisible(false);
    }
}

void ShareUI::CloseForms() {
    for (const auto& [index, form] : shareFormDict) {
        form->SetVisible(false);
    }
}

// The whole screen, poster and all; the window goes a frame after the picture is written.
void ShareUI::OnShare() {
    // Zero for both sizes means the screen's full width and height.
    ShareMgr::Instance().CaptureScreen({this, [this](const std::string&) { OnScreenShotFinish(); }}, 0, 0);
}

void ShareUI::OnScreenShotFinish() {
    CoDelegator::DelayFrameAction({this, [this] { SetVisible(false); }});
}

}  // namespace wm
