#pragma once

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/scene/layers.h"

namespace wm {

class Node;

/// The game's render layers.
class Layer {
public:
    /// Of the node and all below it. Does nothing without a node.
    static void SetLayer(Handle<Node> node, int layer);

    static inline const int UILayer = Layers::FromName("UI");
    static inline const int BackGroundUILayer = Layers::FromName("BackgroundUI");
    static inline const int FightObjectLayer = Layers::FromName("FightObject");
    static inline const int SceneLayer = Layers::FromName("Scene");
    static inline const int SpriteLayer = Layers::FromName("Sprite");
    static inline const int PlayerLayer = Layers::FromName("Player");
    static inline const int NPCLayer = Layers::FromName("NPC");

    static inline const std::uint32_t UILayerMask = Layers::MaskOf(UILayer);
    static inline const std::uint32_t BackGroundUILayerMask = Layers::MaskOf(BackGroundUILayer);
    static inline const std::uint32_t FightObjectLayerMask = Layers::MaskOf(FightObjectLayer);
    static inline const std::uint32_t SceneLayerMask = Layers::MaskOf(SceneLayer);
    static inline const std::uint32_t SpriteLayerMask = Layers::MaskOf(SpriteLayer);
    static inline const std::uint32_t PlayerLayerMask = Layers::MaskOf(PlayerLayer);

    /// Layer numbers, despite their names.
    static constexpr int SpriteSelfLayerMask = 18;
    static constexpr int SpriteEnemyLayerMask = 19;
};

/// The sorting order of the active renderers on and below a node.
class SortingLayer {
public:
    static void SetOrder(Handle<Node> node, int order);
    static void AddOrder(Handle<Node> node, int delta);
};

enum class eSceneNodeTag : int { eGOT_SceneGround, eGOT_FightObject, eGOT_Cnt };

class Tag {
public:
    static bool IsTagName(Handle<Node> node, eSceneNodeTag tag);
    static void SetTagName(Handle<Node> node, eSceneNodeTag tag);
};

}  // namespace wm
