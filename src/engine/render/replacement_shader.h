#pragma once

#include <string_view>

#include "engine/base/list.h"
#include "engine/render/material.h"

namespace wm {

/// What a camera draws in place of each material, picked by the value of one tag of the material: the rule
/// whose own value of that tag is the same. What matches no rule is not drawn, and neither are particles and
/// shadow blobs, which have no material. A file holds a <Rule> for each value, with the attributes of a
/// material:
///
///     <ReplacementShader><Rule RenderType="Opaque" shader="Unlit" _Color="000000"/></ReplacementShader>
class ReplacementShader : public Asset {
public:
    static constexpr std::string_view kExtensions = "replacement";
    static Ref<ReplacementShader> Decode(const AssetFile& file);

    /// The first rule that matches, or null.
    const Material* RuleFor(const Material& material, std::string_view tag) const;

    List<Ref<Material>> rules;
};

}  // namespace wm
