/*
 * Describes a gift bag row and the kinds of bag. The row is plain data filled by LoadByLine and
 * found by its ID through GiftBagConfigMgr.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "runes/rune_enums.h"

namespace wm {

// The values are stored in the table as numbers, so changing one changes the meaning of existing
// rows. They run on without gaps because the loader searches the names by counting from the first
// to the last.
enum class eGiftBagType : std::uint32_t {
    eGBTP_Item = 1,
    eGBTP_Gold = 2,
    eGBTP_Ball = 3,
    eGBTP_Power = 4,
    eGBTP_Rune = 5,
    eGBTP_Novice = 6,
    eGBTP_Stylish = 7,
    eGBTP_SkyDrop = 8,
};

/// A bundle that activities and stores sell for diamonds, and that rewards may name.
struct GiftBagConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "ID"; }
    void LoadByLine() override;

    std::uint32_t ID = 0;

    /// The icon's row of the atlas table.
    std::uint32_t Atlas = 0;
    std::uint32_t AtyType = 0;
    std::uint32_t CostDiamond = 0;
    std::uint32_t DayBuyCnt = 0;
    std::uint32_t WeekBuyCnt = 0;
    std::uint32_t ForeverBuyCnt = 0;
    std::uint32_t Category = 0;
    std::uint32_t LevelLimit = 0;
    eGiftBagType GiftBagType = eGiftBagType::eGBTP_Item;
    std::string GiftName;
    std::string GiftDesc;
    std::string IconSprite;
    List<int> IconSize;
    std::string BgSprite;
    List<std::uint32_t> ChooseRwdId;
    std::uint32_t Power = 0;
    std::uint32_t Diamond = 0;
    std::uint32_t Gold = 0;
    std::uint32_t GoldCritAddNumber = 0;
    // The item lists are read from separate columns and their lengths are not compared on loading,
    // so check each one before using an index from another.
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
    List<std::uint32_t> ItemOdds;
    std::uint32_t ItemOddsNumber = 0;
    List<std::uint32_t> RuneId;
    std::uint32_t RuneIdNumber = 0;
    List<std::uint32_t> RuneStar;
    List<eRuneRarityType> RuneRarity;
    std::uint32_t RuneNumber = 0;
    bool IsShowStore = false;

    /// Two numbers or none.
    List<std::uint32_t> ExtraItem;

    /// Three numbers or none.
    List<std::uint32_t> MustGetItem;
    std::uint32_t MustRuneStar = 0;
    // Stays a plain number, unlike RuneRarity, whose entries are converted to the enum.
    std::uint32_t MustRuneRarity = 0;
    std::uint32_t MustRuneNumber = 0;
};

using GiftBagConfigMgr = ConfigMgrTemplate<std::uint32_t, GiftBagConfig>;

}  // namespace wm
