/*
 * Turns rune records into what the UI and the pet stats need: texts, sprite names, colours, a sort
 * key, a sale price and the amount added to a stat. The functions keep no state of their own; they
 * read config tables, and the sort key also reads the device's new marks. Types, rarities and
 * stars count from 1 but index zero-based tables, so each is range checked before 1 is subtracted.
 * Stat and price fractions are kept while summing and cut off at the return, while the set bonus
 * is cut earlier.
 */
#include "runes/rune_tool.h"

#include <array>
#include <cmath>

#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "pets/stats/fight_math_value.h"
#include "pets/stats/pet_stat_tables.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_config.h"
#include "runes/rune_local_save.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// A percent stat is its flat stat plus 100, so 3 and 103 both raise stat 3. The flat limit is
// exclusive: 1 to 6 are flat.
constexpr std::uint32_t kFirstPercentStat = 101;
constexpr std::uint32_t kLastPercentStat = 106;
constexpr std::uint32_t kFlatStatLimit = 7;

// Two letters a type, in the type order.
constexpr std::array<std::string_view, kRuneSlotCount> kTypeCodes = {"sm", "gj", "fy", "tg", "tf", "sd"};
constexpr std::array<std::string_view, 5> kRarityColors = {"#a9b2b7", "#00d449", "#4c99f4", "#987ce4",
                                                           "#fd9924"};
constexpr std::array<std::string_view, kMaxRuneStar> kCapConstants = {
    "OneStarRuneMaxPowerUp",  "TwoStarRuneMaxPowerUp",  "ThreeStarRuneMaxPowerUp",
    "FourStarRuneMaxPowerUp", "FiveStarRuneMaxPowerUp", "SixStarRuneMaxPowerUp"};

// The terms are added, not compared field by field: a level of 10 or more outweighs one step of rarity.
constexpr std::uint32_t kNewWeight = 10'000'000;
constexpr std::uint32_t kStarWeight = 1'000'000;
constexpr std::uint32_t kRarityWeight = 100'000;
constexpr std::uint32_t kLevelWeight = 10'000;
// A type of 1 to 6 adds at most 600, less than one level, so it only orders runes whose other
// terms sum to the same.
constexpr std::uint32_t kTypeWeight = 100;

float RuneWeight() {
    return FightMathValue::GetMathValue(eFightMathConstType::eFMCT_RuneTransitioTransitionWeight);
}

bool IsKnownType(std::uint32_t type) {
    return type >= 1 && type <= kRuneSlotCount;
}

bool IsKnownRarity(std::uint32_t rarity) {
    return rarity >= 1 && rarity <= kRarityColors.size();
}

Ref<MSG::MsgRuneStatsInfo> MakeStats(eRuneStatsType type, float value) {
    const auto stats = MakeRef<MSG::MsgRuneStatsInfo>();
    stats->statsType = static_cast<std::uint32_t>(type);
    stats->statsValue = value;
    return stats;
}

// A stat without a sale row is worth nothing and does not stop the others from being priced.
float SalePrice(const MSG::MsgRuneStatsInfo& stats) {
    const Ref<RuneSaleConfig> row =
        RuneSaleConfigMgr::Instance().GetConfig(static_cast<eRuneStatsType>(stats.statsType));
    return row ? row->UnitPrice * stats.statsValue : 0;
}

}  // namespace

std::string RuneTool::GetRuneName(const MSG::MsgRuneDataInfo& rune) {
    const std::string name =
        MsgCfgTool::GetMsgCfgFormat("RuneNameFormat", MsgCfgTool::GetRuneTypeName(rune.runeType), rune.pos,
                                    MsgCfgTool::GetRuneRarity(rune.rarity));
    return rune.lv != 0 ? Format("+{0} {1}", rune.lv, name) : name;
}

std::string RuneTool::GetRuneStatsName(eRuneStatsType type) {
    return MsgCfgTool::GetRuneStatsName(type);
}

std::string RuneTool::GetRuneStatsValue(eRuneStatsType type, float value) {
    return Format(static_cast<std::uint32_t>(type) < kFlatStatLimit ? "+{0}" : "+{0}%", value);
}

std::string RuneTool::GetRuneStatsText(const MSG::MsgRuneStatsInfo& stats) {
    const auto type = static_cast<eRuneStatsType>(stats.statsType);
    return Format("{0} {1}", GetRuneStatsName(type), GetRuneStatsValue(type, stats.statsValue));
}

std::uint32_t RuneTool::GetRuneReinforceMaxLv(std::uint32_t star) {
    if (star < 1 || star > kMaxRuneStar) {
        return 0;
    }
    return ConstValueTool::GetUInValue(std::string(kCapConstants[star - 1]));
}

// For example a new rune with star 5, rarity 3, level 12 and type 2 gets 10,000,000 + 5,000,000 +
// 300,000 + 120,000 + 200 = 15,420,200; no longer new, it gets 5,420,200.
int RuneTool::GetRuneSortIndex(const MSG::MsgRuneDataInfo& rune) {
    const std::uint32_t isNew = RuneLocalSave::Instance().IsNewRune(rune.runeId) ? 1 : 0;
    // Summed in 32 bits that wrap, so that an odd record gives a key and not undefined behaviour.
    const std::uint32_t key = isNew * kNewWeight + rune.star * kStarWeight + rune.rarity * kRarityWeight +
                              rune.lv * kLevelWeight + rune.runeType * kTypeWeight;
    return static_cast<int>(key);
}

// The record gets no stats at all, so whoever shows it must allow for a missing main stat.
Ref<MSG::MsgRuneDataInfo> RuneTool::GetMsgRuneDataByRuneData(std::uint32_t type, std::uint32_t star,
                                                             std::uint32_t slot, std::uint32_t rarity) {
    const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
    rune->runeId = "0";
    rune->runeType = type;
    rune->pos = slot;
    rune->star = star;
    rune->rarity = rarity;
    rune->lv = 1;
    return rune;
}

Ref<MSG::MsgRuneDataInfo> RuneTool::GetMsgRuneDataByRuneId(std::uint32_t runeId) {
    const Ref<RuneConfig> row = RuneConfigMgr::Instance().GetConfig(runeId);
    if (!row) {
        return nullptr;
    }
    const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
    rune->runeId = "0";
    rune->runeType = static_cast<std::uint32_t>(row->Type);
    rune->pos = row->Location;
    rune->star = row->RuneStar;
    rune->rarity = static_cast<std::uint32_t>(row->RareLevel);
    rune->lv = row->PowerLevel;
    rune->mainStats = MakeStats(row->PrimaryStats, row->PrimaryNumber);
    // The two sub stat columns share an index, so each value is taken at its stat's own position;
    // empty positions are left out and the record's list closes up.
    for (int index = 0; index < row->SubStats.Count(); ++index) {
        if (row->SubStats[index] != eRuneStatsType::eRST_None) {
            rune->subStats.push_back(MakeStats(row->SubStats[index], row->SubStatsNumber[index]));
        }
    }
    return rune;
}

// Adds up the main stats, the sub stats and the bonus for complete sets. With a weight of 1, a
// base of 1000 and a row that gives 10 percent for 2 runes, five runes of the type make two sets,
// which is 20 percent and so a bonus of 200.
std::uint32_t RuneTool::AddPetAttrValue(eRuneTypeDef stat, std::uint32_t base,
                                        const List<Ref<MSG::MsgRuneDataInfo>>& runes) {
    const Ref<RuneTypeConfig> row = PetStatTables::Current().runeTypes.GetConfig(stat);
    if (!row) {
        return 0;
    }
    const auto count = static_cast<std::uint32_t>(std::ranges::count_if(
        runes, [stat](const auto& rune) { return rune->runeType == static_cast<std::uint32_t>(stat); }));
    const float weight = RuneWeight();
    // The division drops an incomplete set, and a row with a set size of 0 gives no sets instead
    // of dividing by zero.
    const std::uint32_t sets = row->SuitNumber == 0 ? 0 : count / row->SuitNumber;
    // Cut to a whole percent before it meets the base: one set of 15 percent at a weight of 0.5
    // counts as 7, so a base of 1000 gains 70 and not 75.
    const auto setPercent = Truncate<std::uint32_t>(weight * static_cast<float>(sets * row->SuitPercent));
    float mainSum = 0;
    float subSum = 0;
    for (const Ref<MSG::MsgRuneDataInfo>& rune : runes) {
        if (rune->mainStats) {
            mainSum += RuneStatsAddValue(stat, base, *rune->mainStats);
        }
        for (const Ref<MSG::MsgRuneStatsInfo>& sub : rune->subStats) {
            subSum += RuneStatsAddValue(stat, base, *sub);
        }
    }
    const auto setBonus =
        Truncate<std::uint32_t>(static_cast<float>(base) * static_cast<float>(setPercent) / 100);
    return Truncate<std::uint32_t>(subSum + (mainSum + static_cast<float>(setBonus)));
}

float RuneTool::RuneStatsAddValue(eRuneTypeDef stat, std::uint32_t base, const MSG::MsgRuneStatsInfo& stats) {
    const std::uint32_t type = stats.statsType;
    const auto statNumber = static_cast<std::uint32_t>(stat);
    // A value the server cannot have meant adds nothing.
    if (type == 0 || type > kLastPercentStat || !std::isfinite(stats.statsValue)) {
        return 0;
    }
    if (type < kFlatStatLimit) {
        return type == statNumber ? stats.statsValue : 0;
    }
    // The lower bound is tested first, as subtracting 100 from 7 to 99 would wrap. With a weight
    // of 1, type 105 with a value of 12.5 on a base of 800 adds 100 to stat 5.
    if (type >= kFirstPercentStat && type - 100 == statNumber) {
        return RuneWeight() * static_cast<float>(base) * stats.statsValue / 100;
    }
    return 0;
}

std::uint32_t RuneTool::RuneSellPrice(const Ref<MSG::MsgRuneDataInfo>& rune) {
    if (!rune) {
        return 0;
    }
    float price = rune->mainStats ? SalePrice(*rune->mainStats) : 0;
    for (const Ref<MSG::MsgRuneStatsInfo>& sub : rune->subStats) {
        price += SalePrice(*sub);
    }
    // The sum is cut once: 10.6 and 5.6 sell for 16, where cutting each would give 15.
    return Truncate<std::uint32_t>(price);
}

Ref<MSG::MsgRuneDataInfo> RuneTool::GetRuneDataInfo(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t slot) {
    if (!pet) {
        return nullptr;
    }
    // The first rune found in the slot wins; null stands for an empty slot as well as for a
    // missing pet.
    for (const Ref<MSG::MsgRuneDataInfo>& rune : pet->runeData) {
        if (rune->pos == slot) {
            return rune;
        }
    }
    return nullptr;
}

// Type 2 with rarity 4 gives "fuwen-gj4".
std::string RuneTool::GetRuneTypeSpriteName(std::uint32_t type, std::uint32_t rarity) {
    return IsKnownType(type) && IsKnownRarity(rarity) ? Format("fuwen-{0}{1}", kTypeCodes[type - 1], rarity)
                                                      : "";
}

std::string RuneTool::GetRuneBgSpriteName(std::uint32_t rarity) {
    return IsKnownRarity(rarity) ? Format("fuwen_bg{0}", rarity) : "";
}

std::string RuneTool::GetRuneStarSpriteName(std::uint32_t star) {
    return star >= 1 && star <= kMaxRuneStar ? Format("{0}s", star) : "";
}

void RuneTool::SetRuneTypeSprite(const Handle<Sprite>& sprite, std::uint32_t type, std::uint32_t rarity) {
    SetRuneSprite(sprite, GetRuneTypeSpriteName(type, rarity));
}

void RuneTool::SetRuneDoorTypeSprite(const Handle<Sprite>& sprite, std::uint32_t type) {
    SetRuneSprite(sprite, IsKnownType(type) ? Format("fuwen_door_{0}", kTypeCodes[type - 1]) : "");
}

Color RuneTool::GetRuneRarityColor(std::uint32_t rarity) {
    if (!IsKnownRarity(rarity)) {
        return {0, 0, 0, 0};
    }
    // The result is dereferenced directly, as the input comes from the fixed colour table and not
    // from a record.
    return *Color::FromHex(kRarityColors[rarity - 1]);
}

void RuneTool::SetRuneSprite(const Handle<Sprite>& sprite, std::string name) {
    if (!sprite) {
        return;
    }
    // The name is tested here, before the next line moves it away. An empty one takes the atlas
    // off too, so no earlier picture stays.
    sprite->SetAtlas(name.empty() ? nullptr : UILogicToolMgr::Instance().GetAtlas(kRuneAtlas));
    sprite->SetSpriteName(std::move(name));
}

}  // namespace wm
