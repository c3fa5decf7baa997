/*
 * Merges the sub-meshes of a dressed model into one mesh over one atlas, and hands the same pair
 * to later callers that ask for the same parts. The list of known outfits holds weak references,
 * so it keeps nothing alive by itself. A request first drops the dead outfits, then looks for a
 * match, and packs and combines only when none is found.
 */
#include "world/model/combined_outfits.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/texture_packing.h"

namespace wm {
namespace {

bool IsSame(const List<CombineInstance>& entries, const List<Ref<Texture>>& textures, const auto& parts) {
    if (parts.Count() != entries.Count()) {
        return false;
    }
    for (int index = 0; index < entries.Count(); ++index) {
        const auto& part = parts[index];
        const Ref<Texture>& texture = textures[index];
        // Order counts: the same parts listed in another order do not match. An expired texture
        // and an absent one both lock to null, so hasTexture tells them apart.
        if (part.mesh.Lock() != entries[index].mesh || part.subMesh != entries[index].subMeshIndex ||
            part.hasTexture != static_cast<bool>(texture) || part.texture.Lock() != texture) {
            return false;
        }
    }
    return true;
}

}  // namespace

CombinedOutfits::Outfit CombinedOutfits::Combine(List<CombineInstance> entries,
                                                 const List<Ref<Texture>>& textures) {
    known.RemoveAll([](const Known& one) { return !one.mesh.Lock() || !one.atlas.Lock(); });
    for (const Known& one : known) {
        if (IsSame(entries, textures, one.parts)) {
            return {one.mesh.Lock(), one.atlas.Lock()};
        }
    }
    const PackedTextures packed = PackTextures(textures);
    Known made;
    for (int index = 0; index < entries.Count(); ++index) {
        // Each rectangle belongs to the texture of the same index, and must be set before
        // CombineMeshes reads the entries.
        entries[index].uvRect = packed.rects[index];
        made.parts.push_back({entries[index].mesh, entries[index].subMeshIndex, textures[index],
                              static_cast<bool>(textures[index])});
    }
    const Outfit outfit{CombineMeshes(entries), packed.atlas};
    made.mesh = outfit.mesh;
    made.atlas = outfit.atlas;
    known.push_back(std::move(made));
    return outfit;
}

}  // namespace wm
