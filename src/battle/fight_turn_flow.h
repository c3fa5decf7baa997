#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/task.h"

namespace MSG {
struct FightCommandResultSync;
struct FightFinished;
struct FightPetChangeInfo;
struct FightPetDeathChooseRes;
struct FightSwitchStateSync;
struct FightWaitChoosePetDeathSync;
struct MsgFightMegaRes;
}  // namespace MSG

namespace wm {

class FightCommandShowRoomModule;
class FightRoom;

/// Keeps the server's messages of one battle in order while shows take their time. Each battle has its own,
/// so nothing that waits here can reach the next.
class FightTurnFlow : public Tracked {
public:
    explicit FightTurnFlow(Handle<FightRoom> room) : room(std::move(room)) {}

    /// For once the room has its modules.
    void StartOpening();
    void Run();

    void OnSwitchState(const Ref<MSG::FightSwitchStateSync>& sync);
    void OnCommandResult(const Ref<MSG::FightCommandResultSync>& result);
    void OnRoundChange(const Ref<MSG::FightPetChangeInfo>& change);
    void OnWaitChoosePetDeath(const Ref<MSG::FightWaitChoosePetDeathSync>& wait);
    void OnPetDeathChoose(const Ref<MSG::FightPetDeathChooseRes>& choice);
    void OnMega(const Ref<MSG::MsgFightMegaRes>& mega);
    void OnFinished(const Ref<MSG::FightFinished>& finished);

    /// Empty before the finish has arrived, and once it has been taken.
    Ref<MSG::FightFinished> TakeFinished();

private:
    void ShowFirstPetChanges(const Action<>& done);

    void ApplyQueuedSwitch();
    void ApplySwitch(const Ref<MSG::FightSwitchStateSync>& sync);
    Task SelectCommand(Ref<MSG::FightSwitchStateSync> sync);

    /// Holds back state switches until the returned action is called.
    Action<> CountShow();
    /// The same for a show that also holds back the choice of a fainted pet's successor.
    Action<> BeginRoundShow();

    void ShowResult(const Ref<MSG::FightCommandResultSync>& result);
    void CheckFinished(const Ref<MSG::FightCommandResultSync>& shown);

    Ref<FightCommandShowRoomModule> CommandShow() const;
    bool IsIdle() const;
    /// Logs when it cannot.
    bool CanShow(std::string_view what) const;

    Handle<FightRoom> room;

    List<Ref<MSG::FightSwitchStateSync>> switchStateTempList;
    /// The running shows that hold back state switches. One that was dropped from here can still end safely.
    List<int> countedShows;
    int lastShowId = 0;

    bool isRoundHandleFinished = true;
    bool isPetDeathSelect = false;

    List<Ref<MSG::FightCommandResultSync>> cmdRsltSyncTempList;
    Ref<MSG::FightFinished> msgFightFinished;
};

}  // namespace wm
