#pragma once

#include "battle/objects/fight_object.h"
#include "engine/base/callback.h"

namespace wm {

class ActorAvatar;
class Animator;

/// The player's own figure, which stands on the field in a hunt.
class TrainerObject : public IFightObject {
public:
    TrainerObject(Handle<FightRoom> room, std::uint64_t id)
        : IFightObject(std::move(room), id, eFightObjectType::eFOT_Trainer) {}

    void Init() override;
    void Release() override;

    /// With a clip's name, `finished` follows after that clip, unless the battle is over by then.
    void SetBool(const std::string& triggerName, bool value, const std::string& animationName = {},
                 const Action<>& finished = {});
    Ref<ActorAvatar> GetActorAvatar() const { return actorAvatar; }
    Handle<Animator> GetAnimator() const { return animator; }
    Handle<Node> GetPropPosGO() const { return propGO; }

private:
    Ref<ActorAvatar> actorAvatar;
    Handle<Animator> animator;
    Handle<Node> propGO;
};

}  // namespace wm
