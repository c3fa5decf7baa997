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

    /// The nearest tuft within the radius on the ground plane, or empty.
    Handle<Node> GetInteractSceneNodes(Vec3 position, float radius) const;

private:
    void OnPlayerWalkPosition(Vec3 position);
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage last);

    struct Tuft {
        Handle<Node> node;
        Vec2 place;
    };

    /// Sorted by x, so that a step looks only at those in a strip around the player.
    List<Tuft> xGOList;
    Handle<Node> lastInteracted;
};

}  // namespace wm
