#pragma once

#include <cstdint>

#include "runes/tower/rune_tower_fight_mgr.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgRuneTowerLayerInfo;
}

namespace wm {

class RuneTowerFightLeftContainer;
class RuneTowerFightRightContainer;
struct RuneTowerConfig;

/// One layer of a tower: a team of up to six picked from every pet, the layer's keepers, and the fight or
/// the auto fight of a layer already cleared. The team is kept for the next layer.
class RuneTowerFightUI : public TBaseUI<RuneTowerFightUI> {
public:
    static constexpr int kMaxTeam = 6;

    /// Nothing opens for a layer that the table lacks.
    void Show(Ref<MSG::MsgRuneTowerLayerInfo> layerInfo);

    const Ref<RuneTowerConfig>& GetRuneTowerConfig() const { return runeTowerCfg; }
    /// In the order the pets were chosen; pets that are gone are left out.
    RuneTowerFightMgr::PetTeam GetPetAllContainerPos() const;

    void AddPetPos(const PetContainerPos& pos);
    void RemovePetPos(const PetContainerPos& pos);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnTeamChanged();

    Ref<RuneTowerFightLeftContainer> leftContainer;
    Ref<RuneTowerFightRightContainer> rightContainer;
    List<std::uint64_t> petIdList;
    Ref<RuneTowerConfig> runeTowerCfg;
    Ref<MSG::MsgRuneTowerLayerInfo> msgTowerLayerInfo;
};

}  // namespace wm
