/*
 * Loads the rows of the gift bag table. Most columns are copied as they stand, but the type may be
 * written as a name or a number, and two lists are kept only at their exact length.
 */
#include "activities/welfare/gift_bag_config.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/enum_names.h"

namespace wm {
namespace {

constexpr int kExtraItemNumbers = 2;
constexpr int kMustGetItemNumbers = 3;

// The name search walks every value between these two, so the enum must stay without gaps, and a
// type added at the end must move the upper bound.
constexpr eGiftBagType kFirstGiftBagType = eGiftBagType::eGBTP_Item;
constexpr eGiftBagType kLastGiftBagType = eGiftBagType::eGBTP_SkyDrop;

// Ignores case, and texts of different length are never equal.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// None for a number.
std::optional<eGiftBagType> GiftBagTypeNamed(std::string_view text) {
    for (auto value = static_cast<std::uint32_t>(kFirstGiftBagType);
         value <= static_cast<std::uint32_t>(kLastGiftBagType); ++value) {
        if (SameLetters(EnumName(static_cast<eGiftBagType>(value)), text)) {
            return static_cast<eGiftBagType>(value);
        }
    }
    return std::nullopt;
}

// A list of the wrong length becomes empty rather than being cut or filled: with a count of 2, a
// list of three numbers gives none. A reader that finds it not empty can then index up to the
// count.
List<std::uint32_t> KeptIfCount(List<std::uint32_t> numbers, int count) {
    return numbers.Count() == count ? numbers : List<std::uint32_t>();
}

}  // namespace

WM_CONFIG_TABLE(GiftBagConfigMgr);

void GiftBagConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Atlas, AtyType, CostDiamond, DayBuyCnt, WeekBuyCnt, ForeverBuyCnt, Category,
                    LevelLimit);
    // The name is tried first; a cell holding 5 matches no name, is read as a number and becomes
    // eGBTP_Rune.
    const std::optional<eGiftBagType> named = GiftBagTypeNamed(GetString("GiftBagType"));
    GiftBagType = named ? *named : static_cast<eGiftBagType>(GetValue<std::uint32_t>("GiftBagType"));
    GiftName = GetLangString("GiftName");
    GiftDesc = GetLangString("GiftDesc");
    IconSprite = GetString("IconSprite");
    IconSize = GetList<int>("IconSize");
    BgSprite = GetString("BgSprite");
    ChooseRwdId = GetList<std::uint32_t>("ChooseRwdId");
    WM_READ_COLUMNS(Power, Diamond, Gold, GoldCritAddNumber);
    ItemId = GetList<std::uint32_t>("ItemId");
    ItemNumber = GetList<std::uint32_t>("ItemNumber");
    ItemOdds = GetList<std::uint32_t>("ItemOdds");
    WM_READ_COLUMNS(ItemOddsNumber);
    RuneId = GetList<std::uint32_t>("RuneId");
    WM_READ_COLUMNS(RuneIdNumber);
    RuneStar = GetList<std::uint32_t>("RuneStar");
    // Converted one by one, because the column holds plain numbers while the field holds the enum.
    for (const std::uint32_t rarity : GetList<std::uint32_t>("RuneRarity")) {
        RuneRarity.push_back(static_cast<eRuneRarityType>(rarity));
    }
    WM_READ_COLUMNS(RuneNumber);
    IsShowStore = GetUInt("IsShowStore") != 0;
    ExtraItem = KeptIfCount(GetList<std::uint32_t>("ExtraItem"), kExtraItemNumbers);
    MustGetItem = KeptIfCount(GetList<std::uint32_t>("MustGetItem"), kMustGetItemNumbers);
    WM_READ_COLUMNS(MustRuneStar, MustRuneRarity, MustRuneNumber);
}

}  // namespace wm
