#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/io/asset.h"

namespace wm {

class Texture;
struct FieldContext;

enum class Shading : int { Lit, Unlit, Foliage, Water };
enum class MaterialBlend : int { Opaque, Alpha, Additive };

/// How a surface is drawn; docs/models.md lists the properties. One that the shaders lack reads as zero, and
/// setting it does nothing.
class Material : public Asset {
public:
    static constexpr std::string_view kExtensions = "material";
    static Ref<Material> Decode(const AssetFile& file);

    /// Sets what an attribute of a material file would. Throws on an unknown name or a bad text.
    void SetAttribute(std::string_view attribute, std::string_view text, const FieldContext& context);

    /// A name that is none of `Shading` is drawn lit.
    const std::string& Shader() const { return shader; }
    void SetShader(std::string shaderName);
    Shading GetShading() const { return shading; }

    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    bool IsTransparent() const { return blend != MaterialBlend::Opaque || color.a < 1; }

    /// The value of a tag, by which a camera's replacement shader picks how to draw it. "RenderType" is
    /// "Opaque" or "Transparent" by the blend unless set; other tags are empty.
    std::string_view GetTag(std::string_view tag) const;

    /// "RenderType"; empty takes it from the blend.
    std::string renderType;

    MaterialBlend blend = MaterialBlend::Opaque;
    bool doubleSided = false;
    bool fog = true;

    Ref<Texture> mainTexture;  ///< "_MainTex"
    Vec2 mainTextureOffset;
    Vec2 mainTextureScale{1};

    Color color;                     ///< "_Color"
    Color maskColor;                 ///< "_MaskColor"
    Color outlineColor{0, 0, 0, 0};  ///< "_OutlineColor"
    float glowScale = 1;             ///< "_ruvoGlowScale"
    float sway = 0.1F;               ///< "_Sway"

    // Where a sprite lies on its atlas's texture, as fractions of it, for a shader that draws over one
    // sprite.
    float widthRate = 0;   ///< "_WidthRate"
    float heightRate = 0;  ///< "_HeightRate"
    float xOffset = 0;     ///< "_XOffset"
    float yOffset = 0;     ///< "_YOffset"

private:
    std::string shader = "Lit";
    Shading shading = Shading::Lit;
};

}  // namespace wm
