#pragma once

#include "battle/room/fight_room_module.h"
#include "hotupdate/il_object_model.h"

namespace MSG {
struct FightCommandResultSync;
struct FightFinished;
struct FightPetChangeInfo;
struct FightPetDeathChooseRes;
struct MsgFightMegaRes;
}  // namespace MSG

namespace wm {

class Node;
class PetObject;

/// A room module whose behaviour is the script class of the same name. A `done` runs once at most and never
/// after its battle; when the script lacks the member or fails in it, it runs at once.
class ScriptedRoomModule : public IFightRoomModule {
public:
    void Init() override { proxy.Invoke("Init"); }
    void Release() override { proxy.Invoke("Release"); }
    void Run() override { proxy.Invoke("Run"); }
    void SwitchRoomState(eFightRoomState state) override { proxy.Invoke("SwitchRoomState", state); }

protected:
    template <class... Args>
    ScriptedRoomModule(Handle<FightRoom> room, std::string_view type, const Args&... args);

    /// Whether the member ran to its end. Logs when it did not.
    template <class... Args>
    bool Call(std::string_view member, const Args&... args);

    template <class... Args>
    void Show(std::string_view member, const Action<>& done, const Args&... args);

    ILObjectModel proxy;
};

class FightOpenShowRoomModule : public ScriptedRoomModule {
public:
    explicit FightOpenShowRoomModule(Handle<FightRoom> room);

    void Start(const Action<>& done);
};

class FightCommandShowRoomModule : public ScriptedRoomModule {
public:
    explicit FightCommandShowRoomModule(Handle<FightRoom> room);

    bool IsHandling();
    void HandleCommandResultSync(const Ref<MSG::FightCommandResultSync>& result, const Action<>& done);
    void HandlePetChangeInfo(const Ref<MSG::FightPetChangeInfo>& change, const Action<>& done);
    void HandleDeathChoose(const Ref<MSG::FightPetDeathChooseRes>& choice, const Action<>& done);
    void HandleMega(const Ref<MSG::MsgFightMegaRes>& mega, const Action<>& done);
};

class FightEndShowRoomModule : public ScriptedRoomModule {
public:
    explicit FightEndShowRoomModule(Handle<FightRoom> room);

    /// Either may be empty. Without a script to show it, a finished battle goes straight back to the world.
    void CheckFinished(const Ref<MSG::FightCommandResultSync>& result,
                       const Ref<MSG::FightFinished>& finished);
};

class FightBattlSceneInfoRoomModule : public ScriptedRoomModule {
public:
    explicit FightBattlSceneInfoRoomModule(Handle<FightRoom> room);

    /// Puts the pet's model in its place.
    void HanlePetPos(const Ref<PetObject>& pet, Handle<Node> model);
    Handle<Node> GetSceneEfxGO(const std::string& path);
};

}  // namespace wm
