#include "engine/scene/prefab.h"

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"

namespace wm {
namespace {

OrderedMap<std::string, Prefab::Reader>& Readers() {
    static OrderedMap<std::string, Prefab::Reader> readers;
    return readers;
}

}  // namespace

Ref<Prefab> Prefab::Decode(const AssetFile& file) {
    const Reader reader = Readers().Get(file.extension);
    if (!reader) {
        throw Error(Format("A .{0} file is no prefab", file.extension));
    }
    const Ref<Node> root = Node::CreateTemplate(file.name);
    reader(file, *root);
    return MakeRef<Prefab>(root);
}

bool Prefab::RegisterReader(std::string_view extension, Reader reader) {
    return Readers().TryAdd(std::string(extension), reader);
}

}  // namespace wm
