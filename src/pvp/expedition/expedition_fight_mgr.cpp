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
    net.RegMsgAction(MSG_EXPEDITION_QUIT_BATTLE_RES, this, &ExpeditionFightMgr::onQuitBattleRes);
    net.RegMsgAction(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, this, &ExpeditionFightMgr::onEnterFightSceneSync);
    net.RegMsgAction(MSG_EXPEDITION_FIGHTRESULT_SYNC, this, &ExpeditionFightMgr::onFightResultSync);
}

void ExpeditionFightMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

bool ExpeditionFightMgr::IsAutoFight() {
    return LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE);
}

// The same rule as the layer cells and the award page: a layer within the pass level is beaten.
bool ExpeditionFightMgr::IsWinNpc(std::uint32_t npcCfgId) const {
    const std::uint32_t passLevel = ExpeditionMgr::Instance().GetPassLevel();
    const Ref<ExpeditionNpcConfig> npc =
        expeditionNpcCfgList.Find([&](const Ref<ExpeditionNpcConfig>& row) { return row->ID == npcCfgId; });
    return npc && npc->NpcIndex <= passLevel;
}

Ref<ExpeditionNpcConfig> ExpeditionFightMgr::GetNextNpcCfg() const {
    const std::uint32_t next = ExpeditionMgr::Instance().GetPassLevel() + 1;
    return expeditionNpcCfgList.Find(
        [&](const Ref<ExpeditionNpcConfig>& row) { return row->NpcIndex == next; });
}

void ExpeditionFightMgr::onEnterFightSceneSync(Ref<MSG::MsgExpeditionEnterFightSceneSync> sync) {
    expeditionCfg = ExpeditionConfigMgr::Instance().GetConfigByTimePeriod(sync->timePeriod);
    expeditionNpcCfgList = ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(
        sync->timePeriod, static_cast<eExpeditionDiffcultyType>(sync->diffculty));
    OnExpeditionFightStartAction(expeditionNpcCfgList);
}

void ExpeditionFightMgr::onFightResultSync(Ref<MSG::MsgExpeditionFightResultSync> sync) {
    OnFightResultAction(sync);
}

void ExpeditionFightMgr::onQuitBattleRes(Ref<MSG::MsgExpeditionQuitBattleRes>) {
    clear();
    OnQuitFightAction();
}

void ExpeditionFightMgr::clear() {
    expeditionCfg = nullptr;
    expeditionNpcCfgList.clear();
    isFinished = false;
}

}  // namespace wm
