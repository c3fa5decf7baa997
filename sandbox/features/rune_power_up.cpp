/*
 * Answers requests to raise a rune's level, either one try or up to ten in a row. Both handlers
 * look the rune up with RuneAt and hand it to TryOnce, which checks the limits and the purse,
 * takes the price, rolls, and grows the rune in place on success. TryOnce reads the odds item but
 * does not take it; the handlers take one after the last roll, so it must still be held while the
 * tries run. At the end the handlers send the rune at its address again and answer with copies of
 * it.
 */
#include <functional>
#include <optional>

#include "config/const_value_config.h"
#include "config/item_config.h"
#include "protocol/pets/rune_info.pb.h"
#include "protocol/pets/rune_upgrade.pb.h"
#include "protocol/reflection.h"
#include "runes/rune_config.h"
#include "runes/rune_enums.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/runes.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/handlers.h"
#include "sandbox/server/tables.h"

// Power-ups by the odds of the next level's row, and an odds item's Param1 in percent on top. The roll is
// fixed by the rune and its level, so that a try can be told in advance. Every third level adds a sub stat.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kSubStatEvery = 3;
constexpr std::uint32_t kTopLevel = 15;
constexpr std::uint32_t kTenTimes = 10;
constexpr std::uint32_t kRollRange = 100;

// Ordered by star, so that star - 1 is the index: a rune of 4 stars reads
// "FourStarRuneMaxPowerUp".
const char* const kCapNames[] = {"OneStarRuneMaxPowerUp",   "TwoStarRuneMaxPowerUp",
                                 "ThreeStarRuneMaxPowerUp", "FourStarRuneMaxPowerUp",
                                 "FiveStarRuneMaxPowerUp",  "SixStarRuneMaxPowerUp"};

// A star outside 1 to kMaxRuneStar, or a missing row, gives a cap of 0. TryOnce refuses at lv >=
// cap, so such a rune cannot be powered up at all.
std::uint32_t LevelCap(Session& session, std::uint32_t star) {
    if (star < 1 || star > kMaxRuneStar) {
        return 0;
    }
    const auto& table = Table<ConstValueConfig, std::string>(session.Server(), "ConstValue");
    const Ref<ConstValueConfig> row = table.GetConfig(kCapNames[star - 1], false);
    return row ? row->GetUIntValue() : 0;
}

// Rows are keyed by the level to be reached: a rune at level 4 is tried by row 5. Without a row
// for that level the result is empty, and TryOnce refuses.
Ref<RunePowerUpConfig> NextRow(Session& session, const MSG::MsgRuneDataInfo& rune) {
    return Table<RunePowerUpConfig>(session.Server(), "RunePowerUp").GetConfig(rune.lv + 1, false);
}

float OddsBonus(Session& session, std::uint32_t itemId) {
    const Ref<ItemConfig> item = itemId != 0 ? FindItem(session, itemId) : nullptr;
    return item && ItemCount(session, itemId) > 0 ? item->Param1 / 100 : 0;
}

// The hash of id and level leaves a roll from 0 to 99, and the try succeeds when the roll lies
// below the rate in percent. At a rate of 0.5 the rolls 0 to 49 succeed; a rate of 1 or more
// cannot fail. A failed try leaves the level and therefore the roll unchanged, so only a higher
// rate turns it into a success.
bool Rolls(const MSG::MsgRuneDataInfo& rune, float rate) {
    const std::size_t roll = std::hash<std::string>{}(Format("{0}:{1}", rune.runeId, rune.lv)) % kRollRange;
    return static_cast<float>(roll) < rate * static_cast<float>(kRollRange);
}

void GrowOneLevel(Session& session, MSG::MsgRuneDataInfo& rune) {
    // Raised first, because the sub stat test below looks at the level just reached.
    ++rune.lv;
    const auto& table = Table<RunePrimaryStatsConfig, eRuneStatsType>(session.Server(), "RunePrimaryStats");
    const Ref<RunePrimaryStatsConfig> row =
        table.GetConfig(static_cast<eRuneStatsType>(rune.mainStats->statsType), false);
    if (const RunePrimaryStarConfigInfo* star = row ? row->GetStarInfo(rune.star) : nullptr) {
        // The main stat grows by the star's step and stops at its maximum. Without a row for the
        // stat or the star it stays as it was, though the level still counts.
        rune.mainStats->statsValue = std::min(star->maxValue, rune.mainStats->statsValue + star->addValue);
    }
    // Sub stats come at levels 3, 6, 9 and 12. Level 15 is a multiple of three too but is left
    // out, and a rune whose sub stats are full gets no more.
    if (rune.lv % kSubStatEvery == 0 && rune.lv != kTopLevel &&
        rune.subStats.Count() < static_cast<int>(kMaxRuneSubStats)) {
        const auto stats = MakeRef<MSG::MsgRuneStatsInfo>();
        // The count of sub stats so far shifts the type, so each new one takes the type after the
        // last, wrapping within 1 to kRuneSlotCount.
        stats->statsType = (rune.runeType + rune.subStats.size()) % kRuneSlotCount + 1;
        stats->statsValue = static_cast<float>(2 * rune.star);
        rune.subStats.push_back(stats);
    }
}

/// One try, paid for; empty when the rune cannot try at all.
std::optional<bool> TryOnce(Session& session, MSG::MsgRuneDataInfo& rune, std::uint32_t oddsItem) {
    const Ref<RunePowerUpConfig> row = NextRow(session, rune);
    // Everything is checked before anything is taken, so a refused try costs nothing. The row test
    // has to come first, since the prices are read from the row.
    if (!row || rune.lv >= LevelCap(session, rune.star) ||
        ItemCount(session, kRuneStarDustId) < row->GetDustNumber(rune.star) ||
        Balance(session, eCurrencyType::eCT_Gold) < row->GetStarCost(rune.star)) {
        return std::nullopt;
    }
    const float rate = row->Rate + OddsBonus(session, oddsItem);
    TakeItem(session, kRuneStarDustId, row->GetDustNumber(rune.star));
    TakeCurrency(session, eCurrencyType::eCT_Gold, row->GetStarCost(rune.star));
    // Dust and gold are gone by now, whether the roll succeeds or not.
    const bool success = Rolls(rune, rate);
    if (success) {
        GrowOneLevel(session, rune);
    }
    return success;
}

void OnPowerUp(Session& session, const MSG::MsgRunePowerUpReq& request) {
    const Ref<MSG::MsgRuneDataInfo> rune = RuneAt(session, *request.posInfo);
    const std::optional<bool> success = rune ? TryOnce(session, *rune, request.updateOddsItem) : std::nullopt;
    // Tests whether a try took place, not how it went: a failed roll still goes on to the reply
    // with success false.
    if (!success) {
        return;
    }
    if (request.updateOddsItem != 0) {
        TakeItem(session, request.updateOddsItem, 1);
    }
    SendRuneAt(session, *request.posInfo);
    MSG::MsgRunePowerUpRes reply;
    reply.posInfo = request.posInfo;
    reply.success = *success;
    reply.runeData = DeepCopy(rune);
    session.Send(MSG_RUNE_POWERUP_RES, reply);
}

/// Up to ten tries, while the rune can still grow and the purse pays; the odds item serves them all.
void OnPowerUpTen(Session& session, const MSG::MsgRunePowerUpTenReq& request) {
    const Ref<MSG::MsgRuneDataInfo> rune = RuneAt(session, *request.posInfo);
    if (!rune) {
        return;
    }
    MSG::MsgRunePowerUpTenRes reply;
    reply.posInfo = request.posInfo;
    for (std::uint32_t attempt = 0; attempt < kTenTimes; ++attempt) {
        const std::optional<bool> success = TryOnce(session, *rune, request.updateOddsItem);
        if (!success) {
            break;
        }
        reply.success.push_back(*success);
        // Each entry needs its own copy, as the next try changes the same rune; shared references
        // would all show the last state.
        reply.runeData.push_back(DeepCopy(rune));
    }
    if (reply.success.empty()) {
        return;
    }
    if (request.updateOddsItem != 0) {
        TakeItem(session, request.updateOddsItem, 1);
    }
    SendRuneAt(session, *request.posInfo);
    session.Send(MSG_RUNE_POWERUP_TEN_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_RUNE_POWERUP_REQ, OnPowerUp);
WM_SANDBOX_HANDLER(MSG_RUNE_POWERUP_TEN_REQ, OnPowerUpTen);

}  // namespace
}  // namespace wm::sandbox
