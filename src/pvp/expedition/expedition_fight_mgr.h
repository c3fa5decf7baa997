#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgExpeditionEnterFightSceneSync;
struct MsgExpeditionFightResultSync;
struct MsgExpeditionQuitBattleRes;
}  // namespace MSG

namespace wm {

struct ExpeditionConfig;
struct ExpeditionNpcConfig;

/// The run whose battles are being fought: its period and its NPCs. Its queries and events serve the
/// script library's battle show.
class ExpeditionFightMgr : public Singleton<ExpeditionFightMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// From the enter-fight-scene sync until the quit reply or a disconnect.
    bool IsInFight() const { return static_cast<bool>(expeditionCfg); }
    bool IsFinished() const { return isFinished; }
    /// The player's saved choice of automatic fighting.
    static bool IsAutoFight();
    /// Won in this run: its layer lies below the pass level. Nothing is won at pass level 0.
    bool IsWinNpc(std::uint32_t npcCfgId) const;
    /// The NPC of the layer after the pass level; none once all are beaten.
    Ref<ExpeditionNpcConfig> GetNextNpcCfg() const;
    const List<Ref<ExpeditionNpcConfig>>& GetNpcCfgList() const { return expeditionNpcCfgList; }

    Event<List<Ref<ExpeditionNpcConfig>>> OnExpeditionFightStartAction;
    Event<Ref<MSG::MsgExpeditionFightResultSync>> OnFightResultAction;
    Event<> OnQuitFightAction;

private:
    void onEnterFightSceneSync(Ref<MSG::MsgExpeditionEnterFightSceneSync> sync);
    void onFightResultSync(Ref<MSG::MsgExpeditionFightResultSync> sync);
    void onQuitBattleRes(Ref<MSG::MsgExpeditionQuitBattleRes> reply);
    void clear();

    Ref<ExpeditionConfig> expeditionCfg;
    List<Ref<ExpeditionNpcConfig>> expeditionNpcCfgList;
    bool isFinished = false;
};

}  // namespace wm
