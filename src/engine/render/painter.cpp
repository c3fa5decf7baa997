/*
 * Turns a draw list into GL calls. The bones and quads are uploaded first, since the draws hold
 * only offsets into those shared buffers, and then the draws are issued in the list's own order. A
 * Strokes object lives for one Paint call and remembers the shader and material last set, so a run
 * of like draws sets them once. The buffers outlive the call and are filled again by the next list
 * that needs them.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/clock.h"
#include "engine/platform/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"
#include "engine/render/vertex_buffer.h"

namespace wm::Painter {
namespace {

using Draw = DrawList::Draw;
using QuadVertex = DrawList::QuadVertex;

constexpr auto kFloat = VertexAttribute::Type::Float;
constexpr GLsizeiptr kBoneBlockBytes = sizeof(Vec4) * Mesh::kMaxBones * DrawList::kRowsPerBone;

// Time wraps before it loses precision: after 700 times two pi, where every wave in the shaders nearly
// repeats.
constexpr double kWavePeriod = 4398.23;

// The amount of fog, as a slope and an offset over distance.
Vec2 FogLine(const DrawView& view) {
    // The least depth of 1 keeps the division finite where the fog's start and end meet. Fog from
    // 20 to 60 gives 0.025 and -0.5, which makes 0 at a distance of 20 and 0.5 at 40. An
    // orthographic view gets zero for both.
    const float depth = std::max(view.light.fogEnd - view.light.fogStart, 1.0F);
    return view.orthographic ? Vec2() : Vec2(1, -view.light.fogStart) / depth;
}

void UseWithView(Shader& shader, const DrawView& view) {
    const LightSettings& light = view.light;
    shader.Use();
    shader.Set("eyeToClip", view.eyeToClip);
    shader.Set("eye", view.eye);
    shader.Set("towardViewer", view.orthographic ? -view.forward : Vec3());
    shader.Set("toSun", FromEuler({light.sunAngles, 0}) * -kForward);
    shader.Set("sunColor", light.sunColor);
    shader.Set("skyAmbient", light.skyAmbient);
    shader.Set("groundAmbient", light.groundAmbient);
    shader.Set("rimColor", light.rimColor);
    shader.Set("zenithColor", light.zenithColor);
    shader.Set("horizonColor", light.horizonColor);
    shader.Set("time", static_cast<float>(std::fmod(Time::Now(), kWavePeriod)));
}

// One frame's use of the device for one list. It skips what the draw before has set already.
class Strokes {
public:
    explicit Strokes(const DrawList& list) : list(list), view(list.View()) {}

    void PaintAll() {
        UploadBones();
        if (!list.QuadIndices().empty()) {
            QuadBuffer().Upload(std::as_bytes(std::span(list.QuadVertices())), list.QuadIndices());
        }
        for (const Draw& draw : list.Draws()) {
            if (draw.mesh) {
                PaintMesh(draw);
            } else if (draw.stage == DrawList::Stage::Sky) {
                PaintSky();
            } else {
                PaintQuads(draw);
            }
        }
    }

private:
    static VertexBuffer& QuadBuffer() {
        static VertexBuffer buffer(sizeof(QuadVertex),
                                   {{0, 3, kFloat, offsetof(QuadVertex, position)},
                                    {1, 2, kFloat, offsetof(QuadVertex, uv)},
                                    {2, 4, kFloat, offsetof(QuadVertex, color)}},
                                   VertexBuffer::Usage::Dynamic);
        return buffer;
    }

    static GLuint BoneBuffer() {
        static GlName buffer(GlName::Kind::Buffer);
        return buffer.Get();
    }

    // With room at the end, since the range bound for the last skin must be a whole block too.
    void UploadBones() const {
        const auto bytes = static_cast<GLsizeiptr>(list.BoneRows().size() * sizeof(Vec4));
        if (bytes > 0) {
            glBindBuffer(GL_UNIFORM_BUFFER, BoneBuffer());
            // Allocating anew without data lets the driver hand out a fresh store instead of
            // waiting for earlier draws that still read the old one.
            glBufferData(GL_UNIFORM_BUFFER, bytes + kBoneBlockBytes, nullptr, GL_STREAM_DRAW);
            glBufferSubData(GL_UNIFORM_BUFFER, 0, bytes, list.BoneRows().data());
        }
    }

    Shader& Use(Shader& shader) {
        // Uniforms belong to one program, so a new shader lacks what the last material set.
        // Clearing currentMaterial makes the next mesh set its material even if it is the same
        // one, and binds its texture again after quads have put theirs in unit 0.
        if (std::exchange(current, &shader) != &shader) {
            UseWithView(shader, view);
            currentMaterial = nullptr;
        }
        return shader;
    }

    void SetMaterial(Shader& shader, const Material& material, bool solid) const {
        const float wind = material.GetShading() == Shading::Foliage ? view.light.wind : 1;
        shader.Set("tint", material.color.ToVec4() * Vec4(1, 1, 1, view.alpha));
        shader.Set("mask", material.maskColor);
        shader.Set("outline", material.outlineColor);
        shader.Set("glow", material.glowScale);
        shader.Set("sway", material.sway * wind);
        shader.Set("twoSided", material.doubleSided ? 1.0F : 0.0F);
        shader.Set("fogLine", material.fog ? FogLine(view) : Vec2());
        // The second part is 0 only for an additive material: under premultiplied blending, a
        // colour without alpha adds to what lies beneath and hides none of it.
        shader.Set("coverage", Vec2(solid, material.blend != MaterialBlend::Additive));
        if (material.mainTexture) {
            shader.Set("uvTransform", Vec4(material.mainTextureScale, material.mainTextureOffset));
            material.mainTexture->Bind(0);
        }
    }

    void PaintMesh(const Draw& draw) {
        const Material& material = *draw.material;
        const bool skinned = draw.firstBoneRow >= 0;
        const bool solid = draw.stage < DrawList::Stage::Sky;
        Shader& shader = Use(Shaders::Surface(material.GetShading(), skinned, draw.texture != nullptr));
        if (std::exchange(currentMaterial, &material) != &material) {
            SetMaterial(shader, material, solid);
        }
        // A negative determinant means the transform mirrors the mesh, as a scale of -1 on one
        // axis does. That reverses the winding of its triangles, so the front faces are culled
        // instead.
        const bool mirrored = glm::determinant(glm::mat3(draw.transform)) < 0;
        const CullMode cull = mirrored ? CullMode::Front : CullMode::Back;
        Gl::Apply({.blend = solid ? BlendMode::Opaque : BlendMode::Premultiplied,
                   .cull = material.doubleSided ? CullMode::Off : cull,
                   .depthTest = true,
                   .depthWrite = material.blend == MaterialBlend::Opaque});
        // The offset is in bytes, 16 to a row, so a skin that starts at row 48 is bound from byte
        // 768. GL accepts only multiples of its uniform buffer offset alignment, so firstBoneRow
        // must already respect that.
        if (skinned) {
            glBindBufferRange(GL_UNIFORM_BUFFER, 0, BoneBuffer(), draw.firstBoneRow * sizeof(Vec4),
                              kBoneBlockBytes);
        } else {
            shader.Set("transform", draw.transform);
        }
        draw.mesh->Buffer().Draw(draw.firstIndex, draw.indexCount);
        CountTowardsAPart(draw);
    }

    void PaintSky() {
        Use(Shaders::Sky()).Set("clipToEye", glm::inverse(view.eyeToClip));
        Gl::Apply({.depthTest = true});
        CoverViewport();
    }

    void PaintQuads(const Draw& draw) {
        Use(Shaders::Quads()).Set("fogLine", FogLine(view));
        (draw.texture ? *draw.texture : ParticleSprites::Sheet()).Bind(0, Texture::Alpha::Premultiplied);
        Gl::Apply({.blend = BlendMode::Premultiplied, .depthTest = true});
        QuadBuffer().Draw(draw.firstIndex, draw.indexCount);
        CountTowardsAPart(draw);
    }

    // Handed over as it is drawn, a part is rasterised while the next is binned, and its bins let go.
    void CountTowardsAPart(const Draw& draw) {
        static const bool binsInSoftware = Display::DrawsInSoftware();
        // Parts end between draws and can exceed the limit: draws of 20000 and 15000 triangles go
        // over together as 35000. What is left at the end of the list is not flushed here, and the
        // next list counts from zero.
        unsentTriangles += draw.indexCount / 3;
        if (binsInSoftware && unsentTriangles >= kTrianglesPerHandOver) {
            glFlush();
            unsentTriangles = 0;
            ++Renderer::Stats().handOvers;
        }
    }

    const DrawList& list;
    const DrawView& view;
    // Null when a list starts, so its first draw sends the view even if the same shader was last
    // used with another one.
    const Shader* current = nullptr;
    const Material* currentMaterial = nullptr;
    int unsentTriangles = 0;
};

}  // namespace

void Paint(const DrawList& list) {
    Strokes(list).PaintAll();
}

void CoverViewport() {
    static VertexBuffer triangle(sizeof(Vec2), {{0, 2, kFloat, 0}});
    if (!triangle.IsUploaded()) {
        // A single triangle reaching out to 3 covers the square from -1 to 1, whose corner at (1,
        // 1) lies on its long side. What sticks out is clipped.
        const Vec2 corners[] = {{-1, -1}, {-1, 3}, {3, -1}};
        const std::uint32_t indices[] = {0, 1, 2};
        triangle.Upload(std::as_bytes(std::span(corners)), indices);
    }
    triangle.Draw();
}

}  // namespace wm::Painter
