/*
 * Turns asset files into template trees and puts those trees into scenes. `Decode` picks a reader
 * by file extension, so the reader must be registered beforehand, and has it fill a fresh
 * template. `Instantiate` clones that template and remembers a handle to the copy; `HasCopies`
 * tests these handles to tell the asset store whether the prefab is in use, and `Bytes` tells it
 * the size.
 */
#include "engine/scene/prefab.h"

#include <unordered_map>

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/renderable.h"

namespace wm {
namespace {

OrderedMap<std::string, Prefab::Reader>& Readers() {
    static OrderedMap<std::string, Prefab::Reader> readers;
    return readers;
}

constexpr int kFirstPrune = 8;

// A model stays decoded while it is shown.
[[maybe_unused]] const bool kExpires = Assets::SetInUseTest(
    kAssetKind<Prefab>, [](const Asset& asset) { return static_cast<const Prefab&>(asset).HasCopies(); },
    [](const Asset& asset) { return static_cast<const Prefab&>(asset).Bytes(); });

// Every component of a class answers alike, and a window's layout has thousands, nearly all of them widgets
// that a cast would have to search through.
const MeshRenderer* AsMeshRenderer(const Component& component) {
    // One cache per thread, so lookups need no lock.
    thread_local std::unordered_map<const ComponentType*, bool> answers;
    const auto [known, isNew] = answers.try_emplace(&component.Type());
    if (isNew) {
        known->second = dynamic_cast<const MeshRenderer*>(&component) != nullptr;
    }
    return known->second ? static_cast<const MeshRenderer*>(&component) : nullptr;
}

std::size_t TemplateBytes(Node& root) {
    // A set, since a mesh shared by several renderers takes its memory once.
    std::set<const Mesh*> meshes;
    std::size_t nodes = 0;
    root.Visit([&](Node& node) {
        ++nodes;
        node.ForEach<Component>([&](const Component& component) {
            const MeshRenderer* renderer = AsMeshRenderer(component);
            if (renderer && renderer->SharedMesh()) {
                meshes.insert(renderer->SharedMesh().Get());
            }
        });
    });
    std::size_t bytes = nodes * Prefab::kBytesANode;
    for (const Mesh* mesh : meshes) {
        bytes += mesh->Bytes();
    }
    return bytes;
}

}  // namespace

Prefab::Prefab(Ref<Node> root) : root(std::move(root)) {}

Ref<Prefab> Prefab::Decode(const AssetFile& file) {
    const Reader reader = Readers().Get(file.extension);
    if (!reader) {
        throw Error(Format("A .{0} file is no prefab", file.extension));
    }
    const Ref<Node> root = Node::CreateTemplate(file.name);
    reader(file, *root);
    return MakeRef<Prefab>(root);
}

Handle<Node> Prefab::Instantiate(Handle<Node> parent) const {
    // The first call finds 0 >= 0, prunes an empty list and sets the limit to 8. If 5 of 8 copies
    // still live at the ninth call, the limit becomes 10; if 3 do, it stays at 8.
    if (copies.Count() >= pruneAt) {
        copies.RemoveAll([](const Handle<Node>& copy) { return !copy; });
        pruneAt = std::max(kFirstPrune, 2 * copies.Count());
    }
    Handle<Node> copy = root->Clone(std::move(parent));
    copies.push_back(copy);
    return copy;
}

Handle<Node> Prefab::Place(Ref<Prefab> prefab, Handle<Node> parent) {
    // A count of 1 means that `prefab` here is the sole owner, so nobody can ask for another copy
    // later.
    if (prefab.Shared().use_count() > 1) {
        return prefab->Instantiate(std::move(parent));
    }
    // This empties the prefab's `root`, which `Instantiate` and `Bytes` dereference.
    return Node::Adopt(std::move(prefab->root), std::move(parent));
}

std::size_t Prefab::Bytes() const {
    if (!bytes) {
        bytes = TemplateBytes(*root);
    }
    return *bytes;
}

bool Prefab::HasCopies() const {
    return std::ranges::any_of(copies, [](const Handle<Node>& copy) { return static_cast<bool>(copy); });
}

bool Prefab::RegisterReader(std::string_view extension, Reader reader) {
    return Readers().TryAdd(std::string(extension), reader);
}

}  // namespace wm
