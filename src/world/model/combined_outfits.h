#pragma once

#include "core/singleton.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wm {

class Mesh;
class Texture;
struct CombineInstance;

/// The combined meshes and atlases of dressed role models, shared by the models that wear the same parts: a
/// crowd in one outfit would otherwise hold one copy for each player.
class CombinedOutfits : public Singleton<CombinedOutfits> {
public:
    struct Outfit {
        Ref<Mesh> mesh;
        Ref<Texture> atlas;
    };

    /// The sub-meshes with their textures, one for each (an empty one for plain white), combined into one
    /// mesh over one atlas; or what another model made of the same while it still uses it.
    Outfit Combine(List<CombineInstance> entries, const List<Ref<Texture>>& textures);

private:
    struct Part {
        Weak<Mesh> mesh;
        int subMesh = 0;
        Weak<Texture> texture;
        bool hasTexture = false;
    };

    struct Known {
        List<Part> parts;
        Weak<Mesh> mesh;
        Weak<Texture> atlas;
    };

    List<Known> known;
};

}  // namespace wm
