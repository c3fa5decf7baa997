#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"

namespace wm {

enum class ePetEvolveType : int { ePT_LevelUp = 1, ePT_Trade = 2, ePT_UseItem = 3 };

/// A species' place in its chain, and what evolving into it takes.
struct PetEvolutionConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;

    /// 0 for the first form of a chain.
    std::uint32_t FromSpecies = 0;
    std::uint32_t EvolutionChain = 0;
    ePetEvolveType EvolvedType{};
    std::uint32_t NeedLv = 0;
    int MinimumHappiness = 0;

    /// "-1" for any hour, or "start-end".
    std::string DayTime;
    int LearnSkill = 0;
    int CarryItem = 0;
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;

    /// What this species evolves into.
    List<Ref<PetEvolutionConfig>> NextPetEvoCfgList;
};

class PetEvolutionConfigMgr : public Singleton<PetEvolutionConfigMgr>,
                              public ConfigTable<std::uint32_t, PetEvolutionConfig> {
public:
    /// The forms of a chain by rising stat total.
    List<Ref<PetEvolutionConfig>> GetChainPetEvoCfgList(std::uint32_t chain);
    List<Ref<PetEvolutionConfig>> GetChainPetEvoCfgListByPetCfgId(std::uint32_t petCfgId);

    OrderedMap<std::uint32_t, List<Ref<PetEvolutionConfig>>> chainConfig;

private:
    void OnLoaded() override;
};

}  // namespace wm
