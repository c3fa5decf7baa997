/*
 * Start links a camera to a projector through a texture of the screen's size at that moment: the
 * camera draws into it and the projector's material shows it. Update then keeps that link up.
 */
#include "world/decoration/shadow_projector.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/render/render_target.h"
#include "engine/render/replacement_shader.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(ShadowProjector);

void ShadowProjector::Describe(Fields& fields) {
    fields.Add("shadowReplaceShader", shadowReplaceShader);
}

void ShadowProjector::Start() {
    projector = node->Get<Projector>();
    // A camera already on the node keeps its own projection and clearing; only its target and
    // replacement shader are set below.
    const Handle<Camera> camera = node->Get<Camera>() ? node->Get<Camera>() : AddCamera();
    texture = MakeRef<RenderTarget>(Screen::Width(), Screen::Height());
    texture->SetDepthBuffer(false);
    camera->targetTexture = texture;
    camera->replacementShader = shadowReplaceShader;
    camera->replacementTag = "RenderType";
    projector->SharedMaterial()->mainTexture = texture;
}

void ShadowProjector::Update() {
    const Ref<Material> material = projector ? projector->SharedMaterial() : nullptr;
    // Fills an empty slot only, leaving any other texture on the shared material alone.
    if (material && !material->mainTexture) {
        material->mainTexture = texture;
    }
}

Handle<Camera> ShadowProjector::AddCamera() const {
    const Handle<Camera> camera = node->Add<Camera>();
    camera->orthographic = true;
    camera->clear = CameraClear::Color;
    camera->backgroundColor = {0, 0, 0, 0};
    // Copied once, and only possible because Start looks up the projector first.
    camera->orthographicSize = projector->orthographicSize;
    return camera;
}

}  // namespace wm
