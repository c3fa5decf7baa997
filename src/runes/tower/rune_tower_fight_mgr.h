#pragma once

#include <cstdint>
#include <utility>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/pet_container_pos.h"
#include "ui/hud/main_scene_ui_check.h"

namespace MSG {
struct MsgRuneTowerContinueFightRes;
struct MsgRuneTowerFightRes;
struct MSgRuneTowerFightResultSync;
}  // namespace MSG

namespace wm {

struct RuneTowerConfig;
struct RuneTowerNpcConfig;

/// The series of keeper fights of one tower layer under way: its layer, its keepers and which one is next, as
/// the server last said. While one runs the main scene's HUD stays shut.
class RuneTowerFightMgr : public Singleton<RuneTowerFightMgr>, public IGameModule, public IMainSceneUICheck {
public:
    /// The tower's own scene.
    static constexpr int kTowerSceneId = 3000;

    /// Each chosen pet's place and id, in the order they were chosen.
    using PetTeam = List<std::pair<PetContainerPos, std::uint64_t>>;

    void Init() override;
    void Release() override;

    bool IsInFight() const { return runeTowerCfg != nullptr; }
    bool IsCanOpenMainSceneUI() override { return !IsInFight(); }
    bool IsFinished() const;
    static bool IsAutoFight();
    /// False before the first keeper is beaten; true for a keeper that the layer does not have.
    bool IsWinNpc(std::uint32_t npcId) const;
    bool IsLastNpc(std::uint32_t npcId) const;
    Ref<RuneTowerNpcConfig> GetNextNpcCfg() const;
    const Ref<RuneTowerConfig>& GetRuneTowerCfg() const { return runeTowerCfg; }

    /// Nothing while a series runs. The pets go in the order they were chosen.
    void EnterFightReq(std::uint32_t towerId, const PetTeam& allPetPos);
    /// False fights the next keeper, true gives the series up.
    void ContinueFight(bool isCancel);

    Event<Ref<MSG::MSgRuneTowerFightResultSync>> OnFightResultAction;

private:
    void onFightRes(Ref<MSG::MsgRuneTowerFightRes> reply);
    void onContinueFightRes(Ref<MSG::MsgRuneTowerContinueFightRes> reply);
    void onFightResultSync(Ref<MSG::MSgRuneTowerFightResultSync> sync);
    void EndSeries();
    void clear();

    Ref<RuneTowerConfig> runeTowerCfg;
    List<Ref<RuneTowerNpcConfig>> towerNpcCfgList;
    bool isGoodNpc = false;
    std::uint32_t npcIndex = 0;
};

}  // namespace wm
