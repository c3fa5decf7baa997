#include "core/layer.h"

#include "engine/scene/node.h"

namespace wm {
namespace {

const std::string& TagName(eSceneNodeTag tag) {
    static const List<std::string> names{"SceneGround", "FightObject"};
    return names[static_cast<int>(tag)];
}

}  // namespace

void Layer::SetLayer(Handle<Node> node, int layer) {
    if (node) {
        node->SetLayerRecursively(layer);
    }
}

bool Tag::IsTagName(Handle<Node> node, eSceneNodeTag tag) {
    return node->Tag() == TagName(tag);
}

void Tag::SetTagName(Handle<Node> node, eSceneNodeTag tag) {
    node->SetTag(TagName(tag));
}

}  // namespace wm
