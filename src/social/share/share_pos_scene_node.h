#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Camera;

/// One stage form of the posters: where the role and each team slot's pet stand, and the camera on them.
class SharePosGOFormContainer : public UIView {
public:
    static constexpr std::uint32_t kTeamSlots = 6;

    explicit SharePosGOFormContainer(Handle<Node> node);

    Handle<Node> GetPlayerPosGO() const { return playerGO; }

    /// Empty for a slot outside the team.
    Handle<Node> GetPetPosGO(std::uint32_t slot) const { return petGODict.Get(slot); }

    Handle<Camera> GetCamera() const { return camera; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Node> playerGO;
    OrderedMap<std::uint32_t, Handle<Node>> petGODict;
    Handle<Camera> camera;
};

/// The stage of the poster window, far from the world and kept across scenes; one form for each poster.
class SharePosSceneNode : public UIView {
public:
    explicit SharePosSceneNode(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    /// Empty for an index without a form.
    Ref<SharePosGOFormContainer> GetSharePosForm(std::uint32_t index) const {
        return sharePosGOFormDict.Get(index);
    }

private:
    OrderedMap<std::uint32_t, Ref<SharePosGOFormContainer>> sharePosGOFormDict;
};

}  // namespace wm
