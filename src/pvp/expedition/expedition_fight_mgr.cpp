/*
 * Holds the period row and NPC rows of the expedition run being fought. The enter-fight-scene sync
 * fills them, and the quit reply or a disconnect drops them. Which NPCs are won and which comes
 * next is worked out on demand from that list and the pass level in ExpeditionMgr, so the answers
 * move as soon as its info sync does. Fight results are passed on as an event and not stored.
 */
#include "pvp/expedition/expedition_fight_mgr.h"

#include "core/local_save.h"
#include "core/local_save_def.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/expedition_mgr.h"

namespace wm {

WM_GAME_MODULE(ExpeditionFightMgr);

void ExpeditionFightMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ExpeditionFightMgr::clear);
    NetMgr& net = NetMgr::Instance();
    // These three are decoded and then left to the expedition manager and the script library.
    net.RegMsgAction(MSG_EXPEDITION_BATTLE_RES, this, [](Ref<MSG::MsgExpeditionBattleRes>) {});
    net.RegMsgAction(MSG_EXPEDITION_CONTINUE_BATTLE_RES, this,
                     [](Ref<MSG::MsgExpeditionContinueBattleRes>) {});
    net.RegMsgAction(MSG_EXPEDITION_QUIT_BATTLE_RES, this, &ExpeditionFightMgr::onQuitBattleRes);
    net.RegMsgAction(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, this, &ExpeditionFightMgr::onEnterFightSceneSync);
    net.RegMsgAction(MSG_EXPEDITION_FIGHTRESULT_SYNC, this, &ExpeditionFightMgr::onFightResultSync);
    net.RegMsgAction(MSG_EXPEDITION_FIGHTNPC_RES, this, [](Ref<MSG::MsgExpeditionFightNpcRes>) {});
}

void ExpeditionFightMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

bool ExpeditionFightMgr::IsAutoFight() {
    return LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE);
}

// Unlike the layer cells, the battle show counts only the layers below the pass level as won; an NPC it does
// not know is won once any layer is.
bool ExpeditionFightMgr::IsWinNpc(std::uint32_t npcCfgId) const {
    const std::uint32_t passLevel = ExpeditionMgr::Instance().GetPassLevel();
    // Needed ahead of the lookup: without it an unknown NPC would count as won at pass level 0,
    // through the null test below.
    if (passLevel == 0) {
        return false;
    }
    const Ref<ExpeditionNpcConfig> npc =
        expeditionNpcCfgList.Find([&](const Ref<ExpeditionNpcConfig>& row) { return row->ID == npcCfgId; });
    // At pass level 3 the NPCs of layers 1 and 2 are won, while that of layer 3 is not.
    return !npc || npc->NpcIndex < passLevel;
}

Ref<ExpeditionNpcConfig> ExpeditionFightMgr::GetNextNpcCfg() const {
    // At pass level 3 this looks for layer 4. The result is null past the last layer, and also
    // outside a run, when the list is empty.
    const std::uint32_t next = ExpeditionMgr::Instance().GetPassLevel() + 1;
    return expeditionNpcCfgList.Find(
        [&](const Ref<ExpeditionNpcConfig>& row) { return row->NpcIndex == next; });
}

void ExpeditionFightMgr::onEnterFightSceneSync(Ref<MSG::MsgExpeditionEnterFightSceneSync> sync) {
    // IsInFight tests this row, so it turns true only if the table has the synced period.
    expeditionCfg = ExpeditionConfigMgr::Instance().GetConfigByTimePeriod(sync->timePeriod);
    expeditionNpcCfgList = ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(
        sync->timePeriod, static_cast<eExpeditionDiffcultyType>(sync->diffculty));
    // Raised last, so that listeners calling back find the new list in place.
    OnExpeditionFightStartAction(expeditionNpcCfgList);
}

void ExpeditionFightMgr::onFightResultSync(Ref<MSG::MsgExpeditionFightResultSync> sync) {
    OnFightResultAction(sync);
}

void ExpeditionFightMgr::onQuitBattleRes(Ref<MSG::MsgExpeditionQuitBattleRes>) {
    // Comes before the event, so listeners already see IsInFight as false.
    clear();
    OnQuitFightAction();
}

// Also the disconnect handler; in that case OnQuitFightAction is not raised.
void ExpeditionFightMgr::clear() {
    expeditionCfg = nullptr;
    expeditionNpcCfgList.clear();
    isFinished = false;
}

}  // namespace wm
