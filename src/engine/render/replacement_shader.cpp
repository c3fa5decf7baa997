/*
 * Reads an XML file into a list of rules, each a material, and picks the one that stands in for a
 * given material by comparing a single tag. Decode throws at the first element or attribute it
 * cannot use, so no partly read list is returned.
 */
#include "engine/render/replacement_shader.h"

#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/scene/xml_source_internal.h"

namespace wm {

Ref<ReplacementShader> ReplacementShader::Decode(const AssetFile& file) {
    pugi::xml_document document;
    ParseXml(document, file.Path(), file.bytes);
    const auto shader = MakeRef<ReplacementShader>();
    for (const pugi::xml_node element : document.document_element().children()) {
        // Comments and text between the rules are children too.
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(element.name()) != "Rule") {
            ThrowAt(element, Format("A replacement shader holds rules, not <{0}>", element.name()));
        }
        const Ref<Material>& rule = shader->rules.emplace_back(MakeRef<Material>());
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (std::string_view(attribute.name()) == kSourceAttribute) {
                continue;
            }
            try {
                rule->SetAttribute(attribute.name(), attribute.value(), {nullptr, nullptr, file.bundle});
            } catch (const Error& error) {
                // Thrown again with the element, to tie the material's complaint to its rule.
                ThrowAt(element, error.what());
            }
        }
    }
    return shader;
}

// Goes through the rules in list order, so of two with the same value the later is not reached.
const Material* ReplacementShader::RuleFor(const Material& material, std::string_view tag) const {
    const std::string_view value = material.GetTag(tag);
    for (const Ref<Material>& rule : rules) {
        if (rule->GetTag(tag) == value) {
            return rule.Get();
        }
    }
    return nullptr;
}

}  // namespace wm
