#pragma once

#include "ui/framework/ui_view.h"
#include "world/preview/model_preview_widget.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
}

namespace wm {

/// The player's own model in a clothes store, wearing what is being tried on. The layout gives
/// "AvatarTexture" and the two rotate buttons under one node.
class NpcStorePreview : public UIView {
public:
    explicit NpcStorePreview(Handle<Node> container);

    void OnPreOpen() { preview.OnPreOpen(); }
    void OnPreClose() { preview.OnPreClose(); }
    void Show(Ref<MSG::MsgPlayerAvatarInfo> outfit);

private:
    ModelPreviewWidget preview;
};

}  // namespace wm
