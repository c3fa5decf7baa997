/*
 * Reads materials from XML and gives access to their properties by name. The tables kColors and
 * kFloats tie each property name to a member, and both the file's attributes and the getters and
 * setters go through them, so a property added there works everywhere at once. The shader is held
 * twice, as a name and as an enum, and SetShader and SetAttribute keep the two in step.
 */
#include "engine/render/material.h"

#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/xml_source_internal.h"

namespace wm {
namespace {

template <class T>
using Property = std::pair<std::string_view, T Material::*>;

constexpr std::string_view kMainTexture = "_MainTex";
constexpr std::string_view kRenderType = "RenderType";
constexpr Property<Color> kColors[] = {{"_Color", &Material::color},
                                       {"_MaskColor", &Material::maskColor},
                                       {"_OutlineColor", &Material::outlineColor}};
constexpr Property<float> kFloats[] = {
    {"_ruvoGlowScale", &Material::glowScale}, {"_Sway", &Material::sway},
    {"_WidthRate", &Material::widthRate},     {"_HeightRate", &Material::heightRate},
    {"_XOffset", &Material::xOffset},         {"_YOffset", &Material::yOffset},
};

// The result is a pointer to a member, not to a value, so one table serves every material. Null
// means that the table lacks the name.
template <class T, std::size_t Count>
T Material::* MemberOf(const Property<T> (&table)[Count], std::string_view property) {
    for (const auto& [name, member] : table) {
        if (name == property) {
            return member;
        }
    }
    return nullptr;
}

}  // namespace

Ref<Material> Material::Decode(const AssetFile& file) {
    pugi::xml_document document;
    ParseXml(document, file.Path(), file.bytes);
    const auto material = MakeRef<Material>();
    for (const pugi::xml_attribute attribute : document.document_element().attributes()) {
        try {
            // The source attribute is no property of the material, and SetAttribute would throw on
            // it.
            if (std::string_view(attribute.name()) != kSourceAttribute) {
                material->SetAttribute(attribute.name(), attribute.value(), {nullptr, nullptr, file.bundle});
            }
        } catch (const Error& error) {
            // The attribute's own error says nothing of where it arose, so its text is thrown
            // again together with the element.
            ThrowAt(document.document_element(), error.what());
        }
    }
    return material;
}

// Builds a table of names bound to this material's members, then parses the text into the one that
// matches. An unknown name throws before any member is changed.
void Material::SetAttribute(std::string_view attribute, std::string_view text, const FieldContext& context) {
    Fields fields;
    fields.Add("shader", shading);
    fields.Add("blend", blend);
    fields.Add("doubleSided", doubleSided);
    fields.Add("fog", fog);
    fields.Add(kRenderType, renderType);
    fields.Add(kMainTexture, mainTexture);
    fields.Add("offset", mainTextureOffset);
    fields.Add("tiling", mainTextureScale);
    for (const auto& [property, member] : kColors) {
        fields.Add(property, this->*member);
    }
    for (const auto& [property, member] : kFloats) {
        fields.Add(property, this->*member);
    }
    const Fields::Field* field = fields.Find(attribute);
    if (!field) {
        throw Error(Format("A material has no attribute \"{0}\"", attribute));
    }
    field->parse(field->value, text, context);
    // Parsing writes only the enum, so the name is taken from it afterwards.
    shader = EnumName(shading);
    // Checked after any attribute, so the order of texture and tiling in the file does not matter.
    if (mainTexture) {
        mainTexture->SetWrap(TextureWrap::Repeat);
    }
}

void Material::SetShader(std::string shaderName) {
    shader = std::move(shaderName);
    // An unknown name is kept as given while the enum falls back to Lit, so Shader() and
    // GetShading() can then differ.
    shading = ParseEnum<Shading>(shader).value_or(Shading::Lit);
}

std::string_view Material::GetTag(std::string_view tag) const {
    if (tag != kRenderType) {
        return {};
    }
    if (!renderType.empty()) {
        return renderType;
    }
    // Only the blend counts here, whereas IsTransparent also looks at the colour's alpha.
    return blend == MaterialBlend::Opaque ? "Opaque" : "Transparent";
}

bool Material::HasProperty(std::string_view property) const {
    return property == kMainTexture || MemberOf(kColors, property) || MemberOf(kFloats, property);
}

Color Material::GetColor(std::string_view property) const {
    const auto member = MemberOf(kColors, property);
    // An unknown property reads as zero in all four channels, the alpha included.
    return member ? this->*member : Color{0, 0, 0, 0};
}

void Material::SetColor(std::string_view property, Color value) {
    if (const auto member = MemberOf(kColors, property)) {
        this->*member = value;
    }
}

float Material::GetFloat(std::string_view property) const {
    const auto member = MemberOf(kFloats, property);
    return member ? this->*member : 0;
}

void Material::SetFloat(std::string_view property, float value) {
    if (const auto member = MemberOf(kFloats, property)) {
        this->*member = value;
    }
}

}  // namespace wm
