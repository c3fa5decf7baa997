#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "world/game_stage.h"

namespace MSG {
struct MsgPetTeamNeedSelectPetSync;
struct MsgPetTeamSelectStartPetRes;
}  // namespace MSG

namespace wm {

class Node;
class Prefab;

/// The choice of a first pet: when the server asks for it, the game goes to a small stage of its own with one
/// ball for each starter. A touch on a ball or a button of the overlay shows that starter.
class SelectPetMgr : public Singleton<SelectPetMgr>, public IGameModule {
public:
    /// The balls' sphere, which touches hit.
    static constexpr float kBallRadius = 0.12F;

    /// A stage scene that lacks its ball anchors by then is reported, and still waited for.
    static constexpr float kFindBallPosOverdue = 10;

    void Init() override;
    void Release() override;

    /// The starters in the order of their anchors: left, centre, right.
    static constexpr std::uint32_t kStarters[] = {1, 4, 7};

    /// Empty outside the stage.
    const OrderedMap<int, Handle<Node>>& GetBalls() const { return ballDict; }

    void OnTouchSceneObjectAction(Vec3 point, Handle<Node> touched);

private:
    void OnNeedSelectPetSync(Ref<MSG::MsgPetTeamNeedSelectPetSync> sync);
    void OnPetTeamSelectStartPetRes(Ref<MSG::MsgPetTeamSelectStartPetRes> reply);
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage previous);
    Task SwitchWhenFree();
    Task initCO();
    void PlaceBalls(const Handle<Node>& ballPos);
    static Handle<Node> createBall(const Handle<Node>& parent, const Prefab& ballTemplate);

    OrderedMap<int, Handle<Node>> ballDict;
    TaskHandle initTask;
    TaskHandle switchTask;
};

}  // namespace wm
