/*
 * Gathers the config tables that stat formulas read and turns named constants into float lists, so
 * that a formula can index them by number. Callers go through `Current`, which returns the tables
 * that a live `Scope` has placed on the calling thread, or else the game's own set. That set is
 * built once, on the first call that finds nothing placed, and its constants are not read again
 * afterwards.
 */
#include "pets/stats/pet_stat_tables.h"

#include <span>

#include "config/const_value_config.h"
#include "config/item_config.h"
#include "core/singleton.h"
#include "pets/stats/fight_math_value.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/consortia_sci_tech_config.h"
#include "pets/tables/pet_advanced_promotion_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/tables/pet_star_config.h"
#include "pets/tables/pet_train_config.h"
#include "runes/rune_config.h"

namespace wm {

namespace {

/// In the order of `eFightMathConstType`.
constexpr const char* kMathKeys[] = {
    "HpInitialValue",
    "AttackInitialValue",
    "DefenseInitialValue",
    "SpecialAttackInitialValue",
    "SpecialDefenseInitialValue",
    "SpeedInitialValue",
    "HpLevelIncrement",
    "HpAdvanceIncrement",
    "HpStarIncrement",
    "HpTrainIncrement",
    "HpIntimacyIncrement",
    "HpMultiple",
    "IndividualValuesTransitioWeight",
    "EffortValuesTransitioWeight",
    "RuneTransitioTransitionWeight",
    "LevelTransitionWeight",
    "AdvancePromotionTransitionWeight",
    "StarTransitionWeight",
    "TrainTransitionWeight",
    "IntimacyTransitionWeight",
    "ConsortiaTransitionWeight",
    "LevelDamageWeight",
    "AdvancePromotionDamageWeight",
    "StarDamageWeight",
    "TrainDamageWeight",
    "IntimacyDamageWeight",
    "DamageAdjustmentWeight",
    "DamageGuarantee",
    "DamageInitialWeight",
    "ConsortiaDamageWeight",
    "IndividualValuesWeight",
    "EffortValuesWeight",
    "TeamBaseSpice",
};
// This checks the count only. Two keys swapped in the list would still compile and give each
// formula the other's constant.
static_assert(std::ssize(kMathKeys) == static_cast<int>(eFightMathConstType::eFMCT_TeamBaseSpice) + 1);

/// By training rank, from 1.
constexpr const char* kTrainKeys[] = {"TrainMultipleNormal", "TrainMultipleAdvance", "TrainMultipleRare",
                                      "TrainMultipleEpic",   "TrainMultipleLegend",  "TrainMultipleMyth"};

/// In the order of `ePetValueType`.
constexpr const char* kPowerKeys[] = {"FightRatioHp",    "FightRatioAtk",   "FightRatioDef",
                                      "FightRatioSpAtk", "FightRatioSpDef", "FightRatioSpeed"};

// One pointer per thread, so a scope on the server's thread does not change what the game's thread
// reckons from. Null means that nothing is placed.
thread_local const PetStatTables* placed = nullptr;

PetStatTables GameTables() {
    PetStatTables tables{
        .pets = PetConfigMgr::Instance(),
        .natures = CharacteristicsConfigMgr::Instance(),
        .constants = ConstValueConfigMgr::Instance(),
        .stars = PetStarConfigMgr::Instance(),
        .training = PetTrainConfigMgr::Instance(),
        .intimacy = PetIntimacyConfigMgr::Instance(),
        .research = ConsortiaSciTechConfigMgr::Instance(),
        .degrees = PetAdvancedPromotionConfigMgr::Instance(),
        .items = ItemConfigMgr::Instance(),
        .runeTypes = RuneTypeConfigMgr::Instance(),
    };
    // The initializer binds only the table references and leaves the three lists empty, so they
    // must be filled before the set is used.
    tables.ReadConstants();
    return tables;
}

// Made on first use, once the game's tables are loaded.
struct GameStatTables : Singleton<GameStatTables> {
    const PetStatTables tables = GameTables();
};

}  // namespace

void PetStatTables::ReadConstants() {
    const auto read = [this](std::span<const char* const> keys) {
        List<float> values;
        for (const char* key : keys) {
            const Ref<ConstValueConfig> row = constants.GetConfig(key);
            // A missing row still adds a 0, because a skipped entry would shift the later ones
            // away from their enum values or ranks.
            values.push_back(row ? row->GetFloatValue() : 0);
        }
        return values;
    };
    mathValues = read(kMathKeys);
    trainMultiples = read(kTrainKeys);
    powerWeights = read(kPowerKeys);
}

const PetStatTables& PetStatTables::Current() {
    if (placed) {
        return *placed;
    }
    return GameStatTables::Instance().tables;
}

PetStatTables::Scope::Scope(const PetStatTables& tables) : previous(placed) {
    // Only the address is kept, so the tables must outlive the scope.
    placed = &tables;
}

PetStatTables::Scope::~Scope() {
    // Restoring the former pointer instead of null lets scopes nest, provided that they end in
    // reverse order on the thread that opened them.
    placed = previous;
}

}  // namespace wm
