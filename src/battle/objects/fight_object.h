#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class FightRoom;
class Node;

enum class eFightObjectType : int { eFOT_Pet = 1, eFOT_Trainer = 2 };

/// Something that stands in the battle scene. It owns its model, and counts as dead once released.
class IFightObject : public Tracked {
public:
    virtual void Init() {}
    virtual void Release();
    void SetVisible(bool visible);

    Handle<Node> GetSceneNode() const { return sceneNode; }
    Vec3 GetPosition() const;
    std::uint64_t GetId() const { return objectId; }
    eFightObjectType GetFightObjectType() const { return fightObjectType; }
    Handle<FightRoom> GetFightRoom() const { return fightRoom; }

protected:
    IFightObject(Handle<FightRoom> room, std::uint64_t id, eFightObjectType type)
        : fightRoom(std::move(room)), objectId(id), fightObjectType(type) {}

    Handle<FightRoom> fightRoom;
    Handle<Node> sceneNode;

private:
    std::uint64_t objectId;
    eFightObjectType fightObjectType;
};

}  // namespace wm
