#pragma once

#include <string>

#include "engine/scene/node.h"

namespace wm::test {

/// A node, or the path of one. A path may begin at any node of any scene and may skip levels, as in
/// "ItemSaleUI/CloseButton"; where several nodes match, one that is shown wins.
class Target {
public:
    Target(const char* path) : path(path) {}
    Target(std::string path) : path(std::move(path)) {}
    Target(Handle<Node> node) : node(std::move(node)) {}

    template <std::derived_from<Component> T>
    Target(const Handle<T>& component) : node(component->GetNode()) {}

    /// Empty when there is no such node.
    Handle<Node> Find() const;

    /// Whether a node at the path shows a widget: the one that `Find` would give, when one does.
    bool IsShown() const;

    /// Throws when there is no such node.
    Handle<Node> Require() const;

    /// The path, for messages.
    std::string Name() const { return node ? node->Path() : path; }

private:
    std::string path;
    Handle<Node> node;
};

bool HasVisibleWidget(const Node& node);

}  // namespace wm::test
