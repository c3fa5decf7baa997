#pragma once

#include "engine/render/material.h"
#include "engine/render/shader.h"

/// The programs that draw scenes. All of them write premultiplied colour. Light and fog are worked out per
/// vertex, which keeps the game playable where pixels are shaded in software.
namespace wm::Shaders {

Shader& Surface(Shading shading, bool skinned, bool textured);
Shader& Quads();

// These draw a triangle that covers the viewport.
Shader& Sky();
Shader& Copy();
Shader& Smear();

}  // namespace wm::Shaders
