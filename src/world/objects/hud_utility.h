#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// The layer of the widgets that float over heads, behind every window. It is made on first use.
class HudUtility : public Component {
public:
    static void SetVisible(bool visible);

    /// A copy of the built-in "Prefab/Hub/<templateName>"; none, logged, when the template is missing.
    static Handle<Node> CreateHudSceneNode(std::string_view templateName, Handle<Node> parent);
    /// None without the layer.
    static Handle<Node> GetNpcPanelGO();
    static Handle<Node> GetPlayerPanelGO();

    void Describe(Fields& fields) override;

private:
    static Handle<HudUtility> Current();

    Handle<Node> npcPanelGO;
    Handle<Node> playerPanelGO;
};

/// Keeps its widget over a node of the world, as the main camera sees that.
class UIFollowTarget : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Node> target;
};

}  // namespace wm
