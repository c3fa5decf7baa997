#pragma once

#include <string_view>

#include "core/singleton.h"
#include "engine/base/handle.h"

namespace wm {

class Node;

/// Owns the root under which the stages of windows' models stand.
class UI3dObjectPosMgr : public Singleton<UI3dObjectPosMgr> {
public:
    /// A new copy of the built-in template "Prefab/<path>/<name>".
    Handle<Node> LoadSceneNode(std::string_view path, std::string_view name);

private:
    void createParentGO();

    Handle<Node> parentGO;
};

}  // namespace wm
