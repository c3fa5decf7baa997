#pragma once

#include <string>

#include "engine/base/handle.h"
#include "world/objects/scene_node_type.h"
#include "world/players/player_title_type.h"

namespace wm {

class Label;
class Node;
class Sprite;

/// The name over a player or an NPC, hidden until it is set. Other kinds show nothing.
class SceneObjectNameWidget {
public:
    SceneObjectNameWidget(Handle<Node> head, eSceneNodeType type);

    void SetName(std::string name);
    void SetVisible(bool visible);
    void Release();

private:
    Handle<Node> parentGO;
    Handle<Label> nameLabel;
};

/// The title over a player. Other kinds show nothing.
class SceneObjectTitleWidget {
public:
    SceneObjectTitleWidget(Handle<Node> head, eSceneNodeType type);

    void SetTitle(ePlayerTitleType title);

    /// It stays hidden without a title.
    void SetVisible(bool visible);
    void Release();

private:
    Handle<Node> parentGO;
    Handle<Sprite> titleSprite;
    ePlayerTitleType titleType = ePlayerTitleType::ePTT_None;
};

}  // namespace wm
