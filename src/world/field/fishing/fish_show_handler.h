#pragma once

#include <cstdint>

#include "battle/check_can_fight.h"
#include "engine/base/handle.h"
#include "engine/base/task.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgSceneFishActionRes;
}

namespace wm {

class Animator;
class Node;

/// A rod in the player's hand; its animator is on the child "Fish".
class FishRodObject {
public:
    FishRodObject(const Handle<Node>& parent, std::uint32_t rodKind);

    void Trigger(std::string_view name) const;
    void Release();

    /// The bundle and asset of a rod kind; an unknown kind gets the old rod.
    static std::string_view ModelOf(std::uint32_t rodKind);

private:
    Handle<Node> fishRodGO;
    Handle<Animator> fishRodAnimator;
};

/// The player's fishing, from the cast to the end of the pull. Meanwhile the player does not walk.
class FishShowHandler : public Tracked, public ICheckCanFight, public ICheckCanWalk {
public:
    static constexpr float kPullSeconds = 1.2F;

    void Init();
    void Release();

    bool IsCanFight() override { return true; }
    bool IsCanWalk() override { return !isFishing; }

    void Fish(std::uint32_t rodKind, std::uint32_t fishAreaCfgId);
    void Hook() const;
    void Action(const MSG::MsgSceneFishActionRes& reply);

    /// Ends the show at once, whether or not the player is still there.
    void Cancel();

    bool HasRod() const { return static_cast<bool>(fightRodObject); }

private:
    Task CancelAfterThePull();

    Ref<FishRodObject> fightRodObject;
    bool isFishing = false;
    std::uint32_t lastRideCfgId = 0;

    // A new cast stops it, so that it never ends a show it does not belong to.
    TaskHandle pendingCancel;
};

}  // namespace wm
