#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace MSG {
struct MsgEvolveStoneZoneInfoSync;
}

namespace wm {

/// A scene where the server keeps count of the NPCs that the player has beaten.
struct EvolveStoneZoneConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    std::uint32_t CostItem = 0;
    List<std::uint32_t> Npc;
    List<std::uint32_t> NpcGetItem;
    List<std::uint32_t> MapGetItem;
};

using EvolveStoneZoneConfigMgr = ConfigMgrTemplate<std::uint32_t, EvolveStoneZoneConfig>;

/// Enters and leaves evolve-stone zones, and keeps the server's state of the current one.
class EvolveStoneZoneMgr : public Singleton<EvolveStoneZoneMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void EnterReq(std::uint32_t zoneId);
    void Exit();
    /// By the current scene alone.
    bool IsInEvolveStoneZone() const;

    const Ref<EvolveStoneZoneConfig>& GetZoneConfig() const { return evolveStoneZoneCfg; }
    const List<std::uint32_t>& GetWinNpcIds() const { return winNpcIdList; }

    Event<> OnEvolveStoneZoneInfoAction;

private:
    void OnInfoSync(Ref<MSG::MsgEvolveStoneZoneInfoSync> sync);
    void OnExitRes();

    Ref<EvolveStoneZoneConfig> evolveStoneZoneCfg;
    List<std::uint32_t> winNpcIdList;
};

}  // namespace wm
