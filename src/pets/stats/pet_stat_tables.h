#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "runes/rune_enums.h"

namespace wm {

struct CharacteristicsConfig;
struct ConstValueConfig;
struct ConsortiaSciTechConfig;
struct ItemConfig;
struct PetAdvancedPromotionConfig;
struct PetConfig;
struct PetIntimacyConfig;
struct PetStarConfig;
struct PetTrainConfig;
struct RuneTypeConfig;

/// The tables that a pet's stats and fight power are reckoned from. The game reckons from its own tables. The
/// stand-in server keeps copies of its own on another thread and reckons with the same formulas from those,
/// through a `Scope`, so that its rank lists show what the game shows.
struct PetStatTables {
    const ConfigTable<int, PetConfig>& pets;
    const ConfigTable<std::uint32_t, CharacteristicsConfig>& natures;
    const ConfigTable<std::string, ConstValueConfig>& constants;
    const ConfigTable<std::uint32_t, PetStarConfig>& stars;
    const ConfigTable<std::uint32_t, PetTrainConfig>& training;
    const ConfigTable<std::uint32_t, PetIntimacyConfig>& intimacy;
    const ConfigTable<std::uint32_t, ConsortiaSciTechConfig>& research;
    const ConfigTable<std::uint32_t, PetAdvancedPromotionConfig>& degrees;
    const ConfigTable<std::uint32_t, ItemConfig>& items;
    const ConfigTable<eRuneTypeDef, RuneTypeConfig>& runeTypes;

    /// Read from `constants` by `ReadConstants`: those of `eFightMathConstType`, the training multiples by
    /// rank and the power weights by stat.
    List<float> mathValues;
    List<float> trainMultiples;
    List<float> powerWeights;

    void ReadConstants();

    /// The tables in force on this thread: the game's, unless a scope has put others in place.
    static const PetStatTables& Current();

    class Scope {
    public:
        explicit Scope(const PetStatTables& tables);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const PetStatTables* previous;
    };
};

}  // namespace wm
