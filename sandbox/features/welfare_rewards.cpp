/*
 * Pays a table's reward columns into the wallet, stamina and bag, and turns the server's clock
 * into a day number.
 */
#include "sandbox/features/welfare_rewards.h"

#include "config/reward_config_mgr.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/stamina.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;

}  // namespace

void GiveRewardBlock(Session& session, const RewardConfigMgr& rewards) {
    // A 0 is skipped, since giving it would still send the unchanged balance to the client.
    if (rewards.GetGold != 0) {
        GiveCurrency(session, eCurrencyType::eCT_Gold, rewards.GetGold);
    }
    if (rewards.GetDiamond != 0) {
        GiveCurrency(session, eCurrencyType::eCT_Diamond, rewards.GetDiamond);
    }
    if (rewards.GetPower != 0) {
        GiveStamina(session, Stamina::Power, rewards.GetPower);
    }
    for (int place = 0; place < rewards.ItemId.Count() && place < rewards.ItemNumber.Count(); ++place) {
        GiveItem(session, rewards.ItemId[place], rewards.ItemNumber[place]);
    }
}

std::uint32_t ServerDay(Session& session) {
    // Whole days only: second 86,399 is still day 0, and 86,400 begins day 1.
    return session.Server().Now() / kSecondsPerDay;
}

}  // namespace wm::sandbox
