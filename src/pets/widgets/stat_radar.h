#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "pets/pet_enums.h"

namespace wm {

class ModelBasePreview;
class TextureWidget;
struct PetConfig;

/// Base values reach the radar's rim at this value.
inline constexpr float kRadarFullValue = 150;

/// A species' six base stats of one form as a radar on the texture; empty when no preview could be made.
/// The caller closes the preview with `ModelPreviewMgr`.
Ref<ModelBasePreview> ShowStatRadar(Handle<TextureWidget> texture, const PetConfig& species, ePetType form);

}  // namespace wm
