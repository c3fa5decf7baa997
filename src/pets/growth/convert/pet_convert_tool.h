#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

struct ItemConfig;
struct PetConfig;

/// What converting a pet into training items yields, and the day's limits per item rank.
class PetConvertTool {
public:
    static constexpr int kItemRankCount = 5;

    /// The training item that the pet turns into; 0 for an egg, a hatched pet, or a species without a row.
    static std::uint32_t YieldOf(const MSG::MsgPetInfo& pet);

    /// Whether the species turns into that training item: same rank, and its first type is the item's.
    static bool ConvertsInto(const PetConfig& species, const ItemConfig& item);

    /// Pets of that item rank (1 to 5) converted today, and the most a day allows.
    static std::uint32_t GetTodayConvertedValue(int itemRank);
    static std::uint32_t GetDayMaxConvertValue(int itemRank);

    /// Shows why the pet may not be given up, naming it; false when it may.
    static bool RefuseDeletion(const Ref<MSG::MsgPetInfo>& pet);
};

}  // namespace wm
