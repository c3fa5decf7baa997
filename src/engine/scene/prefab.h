#pragma once

#include <optional>
#include <string_view>

#include "engine/base/list.h"
#include "engine/io/asset.h"
#include "engine/scene/node.h"

namespace wm {

/// A tree of nodes to make copies of: a layout, a model, an effect or a scene.
class Prefab : public Asset {
public:
    /// Builds a file's tree under `root`, a template node that already bears the asset's name.
    using Reader = void (*)(const AssetFile& file, Node& root);

    static constexpr std::string_view kExtensions = "xml glb";
    static Ref<Prefab> Decode(const AssetFile& file);
    static bool RegisterReader(std::string_view extension, Reader reader);

    explicit Prefab(Ref<Node> root);

    /// The template. Nothing in it ever wakes.
    Handle<Node> Root() const { return root; }

    /// A copy of the template. The prefab is in use while one of its copies lives.
    Handle<Node> Instantiate(Handle<Node> parent = nullptr) const;

    /// The template itself under `parent`, woken as a copy is, where nothing else holds the prefab: a
    /// window's layout, read for it alone, need not be copied. A copy otherwise.
    static Handle<Node> Place(Ref<Prefab> prefab, Handle<Node> parent);

    bool HasCopies() const;

    /// What a node of a layout or a model holds, reckoned with its components, texts and geometry: the median
    /// of the heap that a window's first open took for each node it made, over the game's windows.
    static constexpr std::size_t kBytesANode = 1536;

    /// What the template holds, its nodes reckoned as above, with its meshes, which copies share.
    std::size_t Bytes() const;

private:
    Ref<Node> root;
    // Reckoned when first asked, which a prefab used once never is.
    mutable std::optional<std::size_t> bytes;
    // Pruned of the destroyed ones whenever the list has doubled, so that making copies stays cheap.
    mutable List<Handle<Node>> copies;
    mutable int pruneAt = 0;
};

}  // namespace wm
