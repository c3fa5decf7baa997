#pragma once

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "runes/rune_enums.h"

namespace MSG {
struct MsgPetInfo;
struct MsgRuneDataInfo;
struct MsgRuneStatsInfo;
}  // namespace MSG

namespace wm {

class Sprite;

/// What runes show and what they add to a pet's stats. Rune sprites are in `RuneAtlas`.
class RuneTool {
public:
    static constexpr std::string_view kRuneAtlas = "RuneAtlas";

    static std::string GetRuneName(const MSG::MsgRuneDataInfo& rune);
    static std::string GetRuneStatsName(eRuneStatsType type);
    /// "+{0}" for flat stats, "+{0}%" for percentages.
    static std::string GetRuneStatsValue(eRuneStatsType type, float value);
    /// "{name} {value}".
    static std::string GetRuneStatsText(const MSG::MsgRuneStatsInfo& stats);
    /// 0 outside stars 1 to 6.
    static std::uint32_t GetRuneReinforceMaxLv(std::uint32_t star);
    /// Higher first: new runes, then star, rarity, level and type, each within its own digits.
    static int GetRuneSortIndex(const MSG::MsgRuneDataInfo& rune);

    /// Records for runes that the player does not own yet; their id is "0".
    static Ref<MSG::MsgRuneDataInfo> GetMsgRuneDataByRuneData(std::uint32_t type, std::uint32_t star,
                                                              std::uint32_t slot, std::uint32_t rarity);
    static Ref<MSG::MsgRuneDataInfo> GetMsgRuneDataByRuneId(std::uint32_t runeId);

    /// What the runes add to one stat: every rune's own stats, and the complete sets of the stat's type.
    /// The base is the species value of that stat.
    static std::uint32_t AddPetAttrValue(eRuneTypeDef stat, std::uint32_t base,
                                         const List<Ref<MSG::MsgRuneDataInfo>>& runes);
    static float RuneStatsAddValue(eRuneTypeDef stat, std::uint32_t base, const MSG::MsgRuneStatsInfo& stats);
    static std::uint32_t RuneSellPrice(const Ref<MSG::MsgRuneDataInfo>& rune);

    /// The pet's rune in a slot 1 to 6.
    static Ref<MSG::MsgRuneDataInfo> GetRuneDataInfo(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t slot);

    /// Empty for a type or rarity that has no picture, as are the two below.
    static std::string GetRuneTypeSpriteName(std::uint32_t type, std::uint32_t rarity);
    static std::string GetRuneBgSpriteName(std::uint32_t rarity);
    static std::string GetRuneStarSpriteName(std::uint32_t star);
    static void SetRuneTypeSprite(const Handle<Sprite>& sprite, std::uint32_t type, std::uint32_t rarity);
    static void SetRuneDoorTypeSprite(const Handle<Sprite>& sprite, std::uint32_t type);
    /// All zero for an unknown rarity.
    static Color GetRuneRarityColor(std::uint32_t rarity);

    /// A sprite of `RuneAtlas`, or none for an empty name.
    static void SetRuneSprite(const Handle<Sprite>& sprite, std::string name);
};

}  // namespace wm
