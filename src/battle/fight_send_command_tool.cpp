/*
 * Turns a battle choice of the player into a request message and hands it to the network manager,
 * provided a battle is running. The command methods differ only in the command type and in what
 * they put into the general fields for target and parameters; SendFightUseCommandMsg fills the
 * request for them. The choice of a successor has a message of its own. Nothing is stored or
 * returned, so a caller does not learn that a choice was dropped.
 */
#include "battle/fight_send_command_tool.h"

#include "battle/fight_mgr.h"
#include "net/net_mgr.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_round.pb.h"

namespace wm {

namespace {

using enum eFightCommandType;

// Both kinds of request pass through here, so the test for a running battle stands in one place. A
// choice that comes too late is dropped without a log line.
void SendInFight(MsgTypes type, const Record& record) {
    if (FightMgr::Instance().IsInFight()) {
        NetMgr::Instance().SendMsg(type, record);
    }
}

}  // namespace

void FightSendCommandTool::UseBattleCommand(std::uint32_t fightPos, std::uint32_t skillIndex,
                                            std::uint32_t targetPos) {
    // The order changes here: the target goes before the skill, which travels as param1. All three
    // are plain integers, so the compiler would not notice a swap.
    SendFightUseCommandMsg(eFCT_Battle, fightPos, targetPos, skillIndex);
}

void FightSendCommandTool::ChangePetCommand(std::uint32_t fightPos, std::uint32_t bagPos) {
    // The bag position travels as param1, and the target stays 0.
    SendFightUseCommandMsg(eFCT_ChangeMonster, fightPos, 0, bagPos);
}

void FightSendCommandTool::UseItemCommand(std::uint32_t fightPos, std::uint32_t itemId,
                                          std::uint32_t targetPos, std::uint32_t skillIndex,
                                          const Ref<MSG::FightBallCommandParam>& ballParam) {
    // For an item, param1 is the item and param2 the skill index.
    SendFightUseCommandMsg(eFCT_UseThings, fightPos, targetPos, itemId, skillIndex, ballParam);
}

void FightSendCommandTool::RunAway() {
    SendFightUseCommandMsg(eFCT_RunAway, 1, 1);
}

void FightSendCommandTool::Surrender() {
    SendFightUseCommandMsg(eFCT_Surrender, 1, 1);
}

void FightSendCommandTool::SendFightUseCommandMsg(eFightCommandType type, std::uint32_t fightPos,
                                                  std::uint32_t targetPos, std::uint32_t param1,
                                                  std::uint32_t param2,
                                                  const Ref<MSG::FightBallCommandParam>& ballParam) {
    MSG::FightUseCommand request;
    request.command = MakeRef<MSG::FightCommand>();
    request.command->commandType = static_cast<std::uint32_t>(type);
    request.command->fightPosIndex = fightPos;
    request.command->targetFightPosIndex = targetPos;
    request.command->param1 = param1;
    request.command->param2 = param2;
    request.command->ballParam = ballParam;
    SendInFight(MSG_FIGHT_USE_COMMAND, request);
}

void FightSendCommandTool::ChooseDeathPet(std::uint32_t fightPos, std::uint32_t bagPos) {
    MSG::FightPetDeathChooseReq request;
    request.posmap = MakeRef<MSG::FightPosMapBagPos>();
    request.posmap->fightPos = fightPos;
    request.posmap->bagPos = bagPos;
    SendInFight(MSG_FIGHT_PET_DEATH_CHOOSE_REQ, request);
}

}  // namespace wm
