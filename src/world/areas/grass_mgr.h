#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "world/game_stage.h"

namespace wm {

class Node;

/// Parts the tuft of grass that the own player stands in. A tuft is a node of a world scene that is tagged
/// "GrassTuft" and has an animation with the clips "Open" and "Close".
class GrassMgr : public Singleton<GrassMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// The nearest tuft within the radius on the ground plane, as a list of none or one.
    List<Handle<Node>> GetInteractSceneNodes(Vec3 position, float radius);

    static void OnEnterGrass(const Handle<Node>& node);
    static void OnExitGrass(const Handle<Node>& node);

private:
    void OnPlayerWalkPosition(Vec3 position);
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage last);
    void FillTufts();
    const List<Handle<Node>>& binarySearchX(Vec3 position, float radius);
    const List<Handle<Node>>& binarySearchZ(Vec3 position, float radius);

    /// Sorted by world x and by world z, so that a step looks only near the player in each.
    List<Handle<Node>> xGOList;
    List<Handle<Node>> zGOList;
    List<Handle<Node>> lastInteractGOList;

    // Reused by every search.
    List<Handle<Node>> tempNearstXList;
    List<Handle<Node>> tempNearstZList;
    List<Handle<Node>> inRadiusList;
};

}  // namespace wm
