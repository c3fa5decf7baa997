/*
 * Reads the rune tables row by row and answers lookups on them by star or by level range. Columns
 * that repeat per star or per number are gathered into lists, where number n sits at index n - 1.
 * The loaders keep those positions and the getters rely on them, so a loader must not skip a star.
 * The conversion items are the exception: they are packed, and their two lists match by index
 * alone.
 */
#include "runes/rune_config.h"

#include "engine/base/format.h"
#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(RuneConfigMgr);
WM_CONFIG_TABLE(RunePowerUpConfigMgr);
WM_CONFIG_TABLE(RunePrimaryStatsConfigMgr);
WM_CONFIG_TABLE(RuneSaleConfigMgr);
WM_CONFIG_TABLE(RuneTypeConfigMgr);
WM_CONFIG_TABLE(RuneConvertConfigMgr);

namespace {

constexpr int kRuneSubStatColumns = 4;
constexpr int kConvertItemColumns = 3;

// The test for star 0 comes first because star - 1 would wrap around in unsigned arithmetic. Star
// 3 reads index 2; star 0 or a star past the list gives kNoCost.
std::uint32_t ByStar(const List<std::uint32_t>& costs, std::uint32_t star) {
    return star >= 1 && costs.HasIndex(star - 1) ? costs[star - 1] : RunePowerUpConfig::kNoCost;
}

}  // namespace

void RuneConfig::LoadByLine() {
    WM_READ_COLUMNS(RuneID, Type, Location, RuneStar, RareLevel, PowerLevel, PrimaryStats, PrimaryNumber);
    for (int number = 1; number <= kRuneSubStatColumns; ++number) {
        // Both lists grow on each pass, with defaults for missing values, so SubStats[2] and
        // SubStatsNumber[2] both come from number 3.
        SubStats.push_back(GetValueOr(Format("SubStats{0}", number), eRuneStatsType::eRST_None));
        SubStatsNumber.push_back(GetValueOr(Format("SubStats{0}Number", number), 0.0F));
    }
}

void RunePowerUpConfig::LoadByLine() {
    WM_READ_COLUMNS(Lv, Rate);
    for (std::uint32_t star = 1; star <= kMaxRuneStar; ++star) {
        StarGold.push_back(GetUInt(Format("{0}Gold", star)));
        StarDustNumber.push_back(GetUInt(Format("{0}DustNumber", star)));
    }
}

std::uint32_t RunePowerUpConfig::GetStarCost(std::uint32_t star) const {
    return ByStar(StarGold, star);
}

std::uint32_t RunePowerUpConfig::GetDustNumber(std::uint32_t star) const {
    return ByStar(StarDustNumber, star);
}

void RunePrimaryStatsConfig::LoadByLine() {
    StatsType = static_cast<eRuneStatsType>(GetUInt("StatsType"));
    for (std::uint32_t star = 1; star <= kMaxRuneStar; ++star) {
        const List<float> values = GetList<float>(Format("Star{0}", star));
        if (values.Count() != 3) {
            Log::Error("RunePrimaryStats {0}: Star{1} wants three values", static_cast<int>(StatsType), star);
            // A zeroed entry holds the place of the bad star. Without it, a faulty Star2 would
            // move Star3 to index 1, and GetStarInfo(2) would return the values of star 3.
            StarInfoList.push_back({});
            continue;
        }
        StarInfoList.push_back({values[0], values[1], values[2]});
    }
}

// Points into the row's own list, so the result must not outlive the row.
const RunePrimaryStarConfigInfo* RunePrimaryStatsConfig::GetStarInfo(std::uint32_t star) const {
    return star >= 1 && StarInfoList.HasIndex(star - 1) ? &StarInfoList[star - 1] : nullptr;
}

void RuneSaleConfig::LoadByLine() {
    StatsType = static_cast<eRuneStatsType>(GetUInt("StatsType"));
    WM_READ_COLUMNS(UnitPrice);
}

void RuneTypeConfig::LoadByLine() {
    WM_READ_COLUMNS(Type, SuitNumber, SuitPercent);
}

void RuneConvertConfig::LoadByLine() {
    WM_READ_COLUMNS(RuneStar, Rare);
    std::tie(MinPower, MaxPower) = ParseUIntPair("Power");
    for (int number = 1; number <= kConvertItemColumns; ++number) {
        const auto item = GetValueOr(Format("ConvertItemID{0}", number), std::uint32_t{0});
        // An item id of 0 marks an unused column, so the lists may hold fewer than three items.
        if (item != 0) {
            ItemId.push_back(item);
            ItemNumber.push_back(GetValueOr(Format("Number{0}", number), std::uint32_t{0}));
        }
    }
}

Ref<RuneConvertConfig> RuneConvertConfigTool::GetRuneConvertCfg(std::uint32_t star, std::uint32_t rarity,
                                                                std::uint32_t level) {
    return FirstRow<RuneConvertConfigMgr>([&](const RuneConvertConfig& row) {
        // Both ends of the range belong to it: a row with Power 6 to 10 matches levels 6 and 10,
        // but not 5 or 11.
        return row.RuneStar == star && row.Rare == rarity && row.MinPower <= level && level <= row.MaxPower;
    });
}

}  // namespace wm
