#include "world/decoration/shadow_projector.h"

#include "core/layer.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/renderable.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr float kAboveGround = 0.03F;

/// Black keeps nothing of the picture but its outline.
constexpr Color kShade{0, 0, 0, 0.4F};

/// The piece of ground that the camera sees, in its node's space.
Ref<Mesh> GroundInView(const Camera& camera) {
    Mesh::Data quad;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Ray ray = camera.ScreenPointToRay(corner * camera.PixelSize());
        const Vec3 onGround = ray.At((kAboveGround - ray.origin.y) / ray.direction.y);
        quad.vertices.push_back(
            {.position = camera.GetNode()->InverseTransformPoint(onGround), .uv = corner});
    }
    quad.indices = {0, 1, 2, 0, 2, 3};
    return MakeRef<Mesh>(std::move(quad));
}

}  // namespace

WM_COMPONENT(ShadowProjector);

void ShadowProjector::Describe(Fields& fields) {
    fields.Add("orthographicSize", orthographicSize);
}

void ShadowProjector::Start() {
    const Handle<Camera> camera = node->Get<Camera>() ? node->Get<Camera>() : AddCamera();
    const glm::ivec2 size(camera->PixelSize());
    camera->targetTexture = MakeRef<RenderTarget>(size.x, size.y);

    const auto material = MakeRef<Material>();
    material->SetShader("Unlit");
    material->blend = MaterialBlend::Alpha;
    material->color = kShade;
    material->mainTexture = camera->targetTexture;

    const Handle<MeshRenderer> shadows = Node::Create("Shadows", node)->Add<MeshRenderer>();
    shadows->SetSharedMesh(GroundInView(*camera));
    shadows->SetSharedMaterial(material);
    // A camera cannot draw what shows its own picture.
    camera->cullingMask.bits &= ~Layers::MaskOf(node->Layer());
}

Handle<Camera> ShadowProjector::AddCamera() {
    const Handle<Camera> camera = node->Add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = orthographicSize;
    camera->clear = CameraClear::Color;
    camera->depth = -1;
    camera->cullingMask.bits = Layer::PlayerLayerMask | Layer::SpriteLayerMask | Layer::FightObjectLayerMask |
                               Layers::MaskOf(Layer::NPCLayer);
    return camera;
}

}  // namespace wm
