/*
 * Brings the server's battle messages into an order the client can show. State switches and
 * command results that come too early wait in two lists, while countedShows holds the ids of
 * running shows that keep queued switches back. Run applies a waiting switch, and SelectCommand
 * takes out a waiting result. The end of the battle is stored on arrival and passed to
 * FightEndShowRoomModule by CheckFinished once no result is queued.
 */
#include "battle/fight_turn_flow.h"

#include "battle/fight_mgr.h"
#include "battle/modules/scripted_room_modules.h"
#include "battle/room/fight_room.h"
#include "engine/base/log.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

namespace {

using enum eFightRoomState;

eFightRoomState StateOf(const Ref<MSG::FightSwitchStateSync>& sync) {
    return static_cast<eFightRoomState>(sync->roomState);
}

}  // namespace

void FightTurnFlow::StartOpening() {
    // CountShow runs as the capture is made, so the opening is counted before it starts. The count
    // goes only after the start has been announced, which keeps queued switches behind the
    // listeners.
    const Action<> endOpening(this, [uncount = CountShow()] {
        Guard("OnStartFightAction", FightMgr::Instance().OnStartFightAction);
        uncount();
    });
    room->GetRoomModule<FightOpenShowRoomModule>()->Start(
        {this, [this, endOpening] { ShowFirstPetChanges(endOpening); }});
}

// Starts all changes at once and calls done when the last has ended. The shared counter holds the
// full number before the first one starts, so a change that ends immediately cannot finish the
// group early: three changes count 3, 2, 1, 0.
void FightTurnFlow::ShowFirstPetChanges(const Action<>& done) {
    const auto& changes = room->GetFightBegin()->petChangeInfo;
    if (changes.empty()) {
        done();
    }
    const auto left = MakeRef<int>(changes.Count());
    for (const Ref<MSG::FightPetChangeInfo>& change : changes) {
        CommandShow()->HandlePetChangeInfo(change, [left, done] {
            if (--*left == 0) {
                done();
            }
        });
    }
}

void FightTurnFlow::Run() {
    ApplyQueuedSwitch();
}

void FightTurnFlow::OnSwitchState(const Ref<MSG::FightSwitchStateSync>& sync) {
    // A switch waits if it names the present state, if the room is not ready, or if others wait
    // already, since overtaking them would break the server's order.
    if (StateOf(sync) == room->GetRoomState() || !switchStateTempList.empty() || !room->IsInited()) {
        switchStateTempList.push_back(sync);
    } else {
        ApplySwitch(sync);
    }
}

void FightTurnFlow::ApplyQueuedSwitch() {
    if (!room || !room->IsInited() || !countedShows.empty() || switchStateTempList.empty()) {
        return;
    }
    // A switch to the room's own state stays at the head, and every later one waits behind it.
    if (StateOf(switchStateTempList.front()) != room->GetRoomState()) {
        ApplySwitch(switchStateTempList.RemoveAt(0));
    }
}

// Listeners hear of the new state before the room changes. Selecting commands waits for the
// running shows; any other state drops their counts and takes effect at once.
void FightTurnFlow::ApplySwitch(const Ref<MSG::FightSwitchStateSync>& sync) {
    Guard("OnSwitchRoomStateAction", [&] { FightMgr::Instance().OnSwitchRoomStateAction(StateOf(sync)); });
    if (StateOf(sync) == eFRS_SelectCommand) {
        StartTask(SelectCommand(sync), this);
    } else {
        countedShows.clear();
        room->SwitchRoomState(*sync);
    }
}

// The message is taken by value, so the coroutine holds its own reference while it is suspended.
Task FightTurnFlow::SelectCommand(Ref<MSG::FightSwitchStateSync> sync) {
    co_await Until([this] { return countedShows.empty(); });
    // The room may have gone during the wait.
    if (!room) {
        co_return;
    }
    room->SwitchRoomState(*sync);
    // The player is asked for a command only if no result is waiting; otherwise that result is
    // shown instead.
    if (cmdRsltSyncTempList.empty()) {
        FightMgr::Instance().OnReadyUseCommandAction();
        co_return;
    }
    // One queued result a choice of commands; any others wait for the next.
    co_await Until([this] { return IsIdle(); });
    ShowResult(cmdRsltSyncTempList.RemoveAt(0));
}

void FightTurnFlow::OnCommandResult(const Ref<MSG::FightCommandResultSync>& result) {
    if (IsIdle()) {
        ShowResult(result);
    } else {
        cmdRsltSyncTempList.push_back(result);
    }
}

void FightTurnFlow::ShowResult(const Ref<MSG::FightCommandResultSync>& result) {
    room->HandleCommandResultSync(result, {this, [this, result] { CheckFinished(result); }});
}

// Ids are used rather than a number because ApplySwitch can clear the list while a show still
// runs. If shows 4 and 5 are cleared and 6 begins, the late end of 4 finds nothing to remove and 6
// stays counted; a plain counter would lose it.
Action<> FightTurnFlow::CountShow() {
    countedShows.push_back(++lastShowId);
    return {this, [this, id = lastShowId] { countedShows.Remove(id); }};
}

// Marks the round as running and returns the action for its end. A request to choose a successor
// that came meanwhile is announced there, before both flags are reset.
Action<> FightTurnFlow::BeginRoundShow() {
    isRoundHandleFinished = false;
    return {this, [this, uncount = CountShow()] {
                uncount();
                CheckFinished(nullptr);
                if (isPetDeathSelect) {
                    FightMgr::Instance().OnSelectDeathPetAction();
                }
                isRoundHandleFinished = true;
                isPetDeathSelect = false;
            }};
}

void FightTurnFlow::OnRoundChange(const Ref<MSG::FightPetChangeInfo>& change) {
    if (CanShow("pet change")) {
        CommandShow()->HandlePetChangeInfo(change, BeginRoundShow());
    }
}

void FightTurnFlow::OnPetDeathChoose(const Ref<MSG::FightPetDeathChooseRes>& choice) {
    if (CanShow("choice of a successor")) {
        CommandShow()->HandleDeathChoose(choice, BeginRoundShow());
    }
}

void FightTurnFlow::OnMega(const Ref<MSG::MsgFightMegaRes>& mega) {
    if (CanShow("mega evolution")) {
        // Neither counted nor given an end action, so it does not hold back queued switches or
        // touch the round's flags.
        CommandShow()->HandleMega(mega, nullptr);
    }
}

void FightTurnFlow::OnWaitChoosePetDeath(const Ref<MSG::FightWaitChoosePetDeathSync>& wait) {
    if (wait->userID.empty()) {
        return;
    }
    // The waiting time is set even if the player is not among those who must choose.
    room->SetWaitingSeconds(wait->waitingSeconds);
    if (!wait->userID.Contains(PlayerMgr::Instance().GetDBID())) {
        return;
    }
    // During a round's show the choice is only noted, and the end of that show announces it.
    if (isRoundHandleFinished) {
        FightMgr::Instance().OnSelectDeathPetAction();
    } else {
        isPetDeathSelect = true;
    }
}

void FightTurnFlow::OnFinished(const Ref<MSG::FightFinished>& finished) {
    msgFightFinished = finished;
    // Otherwise the end of the running or a later show tells it.
    if (IsIdle()) {
        CheckFinished(nullptr);
    }
}

void FightTurnFlow::CheckFinished(const Ref<MSG::FightCommandResultSync>& shown) {
    // While results are queued the end is withheld, so the battle is not closed before they are
    // shown. The message stays stored for a later check.
    const Ref<MSG::FightFinished> finished = cmdRsltSyncTempList.empty() ? msgFightFinished : nullptr;
    room->GetRoomModule<FightEndShowRoomModule>()->CheckFinished(shown, finished);
}

// Hands the message over and forgets it, so a second call gets null.
Ref<MSG::FightFinished> FightTurnFlow::TakeFinished() {
    return std::exchange(msgFightFinished, nullptr);
}

Ref<FightCommandShowRoomModule> FightTurnFlow::CommandShow() const {
    return room->GetRoomModule<FightCommandShowRoomModule>();
}

bool FightTurnFlow::IsIdle() const {
    // Before the room has its modules nothing can be shown, so a result then waits.
    const Ref<FightCommandShowRoomModule> show = room ? CommandShow() : nullptr;
    return show && !show->IsHandling();
}

// A message that fails this test is dropped, not queued as a command result would be. The room
// must exist.
bool FightTurnFlow::CanShow(std::string_view what) const {
    if (!room->IsInited()) {
        Log::Warning("A {0} is skipped: the battle has not opened", what);
    }
    return room->IsInited();
}

}  // namespace wm
