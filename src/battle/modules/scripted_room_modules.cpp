/*
 * Passes the calls of the room modules on to script objects, each reached through a proxy that the
 * constructor creates. Shows go through `Show`, which hands the script a completion action and
 * runs it itself when the script could not. `Call` tells whether the member ran, and the modules
 * build their fallbacks on that answer, so that a battle does not hang on a missing script.
 */
#include "battle/modules/scripted_room_modules.h"

#include "battle/fight_mgr.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "protocol/battle/command_result.pb.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/fight_round.pb.h"

namespace wm {

template <class... Args>
ScriptedRoomModule::ScriptedRoomModule(Handle<FightRoom> room, std::string_view type, const Args&... args)
    : IFightRoomModule(room) {
    Guard(type, [&] { proxy = ILObjectModel::Create(type, room, args...); });
}

template <class... Args>
bool ScriptedRoomModule::Call(std::string_view member, const Args&... args) {
    // Stays false when the call fails midway, as the assignment is then never reached. The warning
    // below covers the other case, where nothing failed but the member did not run.
    bool hasRun = false;
    if (Guard(member, [&] { hasRun = proxy.Invoke(member, args...); }) && !hasRun) {
        Log::Warning("The script of {0} cannot run {1}", TypeName(typeid(*this)), member);
    }
    return hasRun;
}

template <class... Args>
void ScriptedRoomModule::Show(std::string_view member, const Action<>& done, const Args&... args) {
    // `left` is emptied before the call, so `done` runs once even if the script completes the show
    // and then fails, which makes the fallback below run `once` a second time.
    const Action<> once(this, [left = done]() mutable { std::exchange(left, nullptr)(); });
    // The completion action comes after the other arguments, so a script member takes it as its
    // last parameter.
    if (!Call(member, args..., once)) {
        once();
    }
}

FightOpenShowRoomModule::FightOpenShowRoomModule(Handle<FightRoom> room)
    : ScriptedRoomModule(std::move(room), "FightOpenShowRoomModule") {}

void FightOpenShowRoomModule::Start(const Action<>& done) {
    Show("Start", done);
}

// `room` is copied, not moved as in the sibling constructors: the same argument list also reads it
// through `Get()`, and the order in which arguments are evaluated is not fixed.
FightCommandShowRoomModule::FightCommandShowRoomModule(Handle<FightRoom> room)
    : ScriptedRoomModule(room, "FightCommandShowRoomModule",
                         Action<>(room.Get(), &FightRoom::OnAllCommandFinished)) {}

// Answers false when the script cannot tell, so a failing script does not count as busy.
bool FightCommandShowRoomModule::IsHandling() {
    bool isHandling = false;
    Guard("IsHandling", [&] { isHandling = proxy.GetMethodReturn<bool>("IsHandling"); });
    return isHandling;
}

void FightCommandShowRoomModule::HandleCommandResultSync(const Ref<MSG::FightCommandResultSync>& result,
                                                         const Action<>& done) {
    Show("HandleCommandResultSync", done, result);
}

void FightCommandShowRoomModule::HandlePetChangeInfo(const Ref<MSG::FightPetChangeInfo>& change,
                                                     const Action<>& done) {
    Show("HandlePetChangeInfo", done, change);
}

void FightCommandShowRoomModule::HandleDeathChoose(const Ref<MSG::FightPetDeathChooseRes>& choice,
                                                   const Action<>& done) {
    Show("HandleDeathChoose", done, choice);
}

void FightCommandShowRoomModule::HandleMega(const Ref<MSG::MsgFightMegaRes>& mega, const Action<>& done) {
    Show("HandleMega", done, mega);
}

FightEndShowRoomModule::FightEndShowRoomModule(Handle<FightRoom> room)
    : ScriptedRoomModule(std::move(room), "FightEndShowRoomModule") {}

// The fallback needs `finished`: a result that cannot be shown in the middle of a battle must not
// end it.
void FightEndShowRoomModule::CheckFinished(const Ref<MSG::FightCommandResultSync>& result,
                                           const Ref<MSG::FightFinished>& finished) {
    if (!Call("CheckFinished", result, finished) && finished) {
        FightMgr::Instance().FightFinshed();
    }
}

FightBattlSceneInfoRoomModule::FightBattlSceneInfoRoomModule(Handle<FightRoom> room)
    : ScriptedRoomModule(std::move(room), "FightBattlSceneInfoRoomModule") {}

void FightBattlSceneInfoRoomModule::HanlePetPos(const Ref<PetObject>& pet, Handle<Node> model) {
    proxy.Invoke("HanlePetPos", pet, model);
}

Handle<Node> FightBattlSceneInfoRoomModule::GetSceneEfxGO(const std::string& path) {
    return proxy.GetMethodReturn<Handle<Node>>("GetSceneEfxGO", path);
}

}  // namespace wm
