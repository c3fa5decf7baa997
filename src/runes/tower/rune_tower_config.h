#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"
#include "runes/rune_enums.h"
#include "world/npc/fight/npc_pet_config.h"

namespace wm {

struct PetConfig;

/// One layer of one tower.
struct RuneTowerConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t Type = 0;
    std::uint32_t Layer = 0;
    List<std::uint32_t> RecomAttribute;
    /// Below 1: the client works it out from the layer's NPC pets.
    int RecomCombatPower = 0;
    List<std::uint32_t> DropItemID;
    List<std::uint32_t> ItemNumber;
    eRuneTypeDef RuneType = eRuneTypeDef::eRDT_None;
    List<std::uint32_t> RuneStar;
    List<std::uint32_t> RuneRarity;
};

using RuneTowerConfigMgr = ConfigMgrTemplate<std::uint32_t, RuneTowerConfig>;

/// One NPC of one layer; a layer's NPCs are fought in table order.
struct RuneTowerNpcConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t TowerType = 0;
    std::uint32_t TowerLayer = 0;
    std::string NpcName;
    std::string Model;
    List<std::string> FightTalk;
    List<std::string> DefeatedTalk;
    List<std::string> VictoryTalk;
    /// The set that a layer with raised odds shows.
    bool IsAlternative = false;
};

using RuneTowerNpcConfigMgr = ConfigMgrTemplate<std::uint32_t, RuneTowerNpcConfig>;

struct RuneTowerNpcPetConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t RuneTowerNpcId = 0;
    NpcPetFightInfoConfig NpcPetFightInfoCfg;
};

using RuneTowerNpcPetConfigMgr = ConfigMgrTemplate<std::uint32_t, RuneTowerNpcPetConfig>;

/// What opens a tower, by the rune type of its first layer.
struct RuneTowerOpenConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "TypeID"; }
    void LoadByLine() override;

    static constexpr int kAfterMainQuest = 1;
    static constexpr int kAtLevel = 2;

    std::uint32_t TypeID = 0;
    int OpenLimit = 0;
    /// The quest or the level; below 1, no condition.
    int Param1 = 0;
};

using RuneTowerOpenConfigMgr = ConfigMgrTemplate<std::uint32_t, RuneTowerOpenConfig>;

class RuneTowerConfigTool {
public:
    /// In table order.
    static List<Ref<RuneTowerConfig>> GetRuneTowerCfg(std::uint32_t towerType);
    static List<Ref<RuneTowerNpcConfig>> GetRuneTowerNpcCfg(std::uint32_t towerType, std::uint32_t layer,
                                                            bool isAlternative);
    static List<Ref<RuneTowerNpcPetConfig>> GetRuneTowerNpcPet(std::uint32_t npcId);

    /// Any species that exists may fight in the tower.
    static bool IsCanUsePetInfoCode(const Ref<PetConfig>& species) { return species != nullptr; }
};

}  // namespace wm
