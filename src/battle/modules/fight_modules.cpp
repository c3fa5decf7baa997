/*
 * Turns network messages into events that the rest of the game can listen to. Each module
 * registers its handlers under its own address in `Init` and drops them all in `Release`, so the
 * two calls belong together.
 */
#include "battle/modules/fight_modules.h"

#include "battle/fight_mgr.h"
#include "net/net_mgr.h"
#include "protocol/battle/fight_command.pb.h"

namespace wm {

// Asked anew each time, because these modules outlast the battles and a stored room would go
// stale.
Ref<FightRoom> IFightModule::getFightRoom() {
    return FightMgr::Instance().GetFightRoom();
}

void FightWaitingModule::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_FIGHT_WAITING_COMMAND_SYNC, this, [this] { OnWatingCommandAction(); });
    net.RegMsgAction(MSG_FIGHT_WAITING_PERFORMANCE_FINISHED_SYNC, this,
                     [this] { OnWatingPerformanceFinishedAction(); });
    net.RegMsgAction(MSG_FIGHT_WAITING_DEATH_CHOOSE_SYNC, this, [this] { OnWatingDeathChooseAction(); });
}

void FightWaitingModule::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void FightPvpModule::Init() {
    NetMgr::Instance().RegMsgAction(MSG_FIGHT_SEND_EMOJI_RES, this, &FightPvpModule::OnSendEmojiRes);
}

void FightPvpModule::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

// An emoji that arrives when there is no battle room is dropped.
void FightPvpModule::OnSendEmojiRes(Ref<MSG::MsgFightSendEmojiRes> reply) {
    if (getFightRoom()) {
        OnSendEmojiResAction(reply->sendUserId, reply->emoji);
    }
}

}  // namespace wm
