/*
 * Binds the anchors and cameras of the posters' stage by numbered node names, which must exist in
 * its layout.
 */
#include "social/share/share_pos_scene_node.h"

#include "engine/base/format.h"
#include "engine/render/camera.h"

namespace wm {
namespace {

// Matches the number of posters in ShareUI; a poster whose index has no form is not shown.
constexpr std::uint32_t kForms = 2;

// Below the world and apart from the other windows' stages, which go down from -20000.
constexpr Vec3 kStagePosition{0, -10000, 0};

}  // namespace

SharePosGOFormContainer::SharePosGOFormContainer(Handle<Node> node)
    : UIView(std::move(node)), playerGO(BindNode("PlayerPos")), camera(Bind<Camera>("Camera")) {
    // Keys run from 1 to 6, and the posters look them up by team slot number.
    for (std::uint32_t slot = 1; slot <= kTeamSlots; ++slot) {
        petGODict.Set(slot, BindNode(Format("PetPos{0}", slot)));
    }
}

SharePosSceneNode::SharePosSceneNode(Handle<Node> node) : UIView(std::move(node)) {
    parentGO->KeepAcrossScenes();
    parentGO->SetPosition(kStagePosition);
    for (std::uint32_t index = 1; index <= kForms; ++index) {
        sharePosGOFormDict.Set(index, MakeRef<SharePosGOFormContainer>(BindNode(Format("Form{0}", index))));
    }
}

}  // namespace wm
