/*
 * Hands out mixed rewards and runs the "pick one of these" offer. GrantRewards pays a notice's
 * contents and then sends that same notice to the client; the reward command builds a small notice
 * and goes the same way. An offer lives in the session's Choice from OfferChoiceCommand, which
 * fills it and shows the slots, until OnChoose, which empties it and gives the one picked. Pets
 * from either path are new ones made by GivePet.
 */
#include "sandbox/features/rewards.h"

#include "items/rewards/choose/choose_reward_config.h"
#include "pets/tables/pet_item_config.h"
#include "protocol/activity/choose_reward.pb.h"
#include "protocol/activity/common_reward.pb.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/system/currency.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/stamina.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kInWindow = 1;

/// The offer in each slot, while a choice is due.
struct Choice {
    List<std::uint32_t> offers;
};

void GivePet(Session& session, std::uint32_t species) {
    AddPet(session, MakePet(session.Server(), species, 1));
}

/// reward ITEM [NUMBER] [SHOW TYPE]
void RewardCommand(Session& session, const GmArguments& arguments) {
    // "reward 500 3" gives three of item 500 and shows them with type 1; without a number, one is
    // given.
    MSG::MsgCommonRewardInfoSync notice;
    notice.showType = arguments.NumberOr(2, kInWindow);
    notice.numberInfo.push_back(MakeRef<MSG::MsgItemNumberInfo>());
    notice.numberInfo[0]->itemId = arguments.Number(0);
    notice.numberInfo[0]->itemNumber = arguments.NumberOr(1, 1);
    GrantRewards(session, notice);
}

/// The rows given, a row perhaps more than once; without any, every row of the table.
List<std::uint32_t> OffersOf(Session& session, const GmArguments& arguments) {
    List<std::uint32_t> offers;
    // The list ends at the first 0 or missing argument, so "choosereward 4 4 7" offers three
    // slots, two of them with row 4.
    for (int place = 0; const std::uint32_t offer = arguments.NumberOr(place, 0); ++place) {
        offers.push_back(offer);
    }
    return offers.empty() ? Table<ChooseRewardConfig>(session.Server(), "reward/choosereward").config.Keys()
                          : offers;
}

/// choosereward [OFFER...]
void OfferChoiceCommand(Session& session, const GmArguments& arguments) {
    Choice& choice = session.State<Choice>();
    choice.offers = OffersOf(session, arguments);
    MSG::MsgChooseRewardInfoSync sync;
    for (int slot = 0; slot < choice.offers.Count(); ++slot) {
        sync.itemInfos.push_back(MakeRef<MSG::MsgChooseRewardItemInfo>());
        // The client sends this slot number back as its choice, so it must match the place in
        // `offers`, which starts at 0.
        sync.itemInfos[slot]->index = slot;
        sync.itemInfos[slot]->chooseRwdId = choice.offers[slot];
    }
    session.Send(MSG_CHOOSE_REWARD_INFO_SYNC, sync);
}

void OnChoose(Session& session, const MSG::MsgChooseRewardGetRwdReq& request) {
    Choice& choice = session.State<Choice>();
    // With no choice due the list is empty, so this also turns away a request without an offer or
    // a second one after the pick.
    if (!choice.offers.HasIndex(request.index)) {
        return;
    }
    MSG::MsgChooseRewardGetRwdRes reply;
    reply.index = request.index;
    // The offers are cleared before the reward is given, so one offer pays once.
    reply.chooseRwdId = std::exchange(choice.offers, {})[request.index];
    const auto offer =
        Table<ChooseRewardConfig>(session.Server(), "reward/choosereward").GetConfig(reply.chooseRwdId);
    // A row is read in this order: a pet item's pet, a pet named directly, then an item. A row
    // that fills several gives only the first.
    if (offer->PetItem != 0) {
        GivePet(session, Table<PetItemConfig>(session.Server(), "PetItem").GetConfig(offer->PetItem)->PetId);
    } else if (offer->PetId != 0) {
        GivePet(session, offer->PetId);
    } else {
        GiveItem(session, offer->ItemId, offer->ItemNumber);
    }
    session.Send(MSG_CHOOSE_REWARD_GETRWD_RES, reply);
}

WM_SANDBOX_GM(reward, RewardCommand);
WM_SANDBOX_GM(choosereward, OfferChoiceCommand);
WM_SANDBOX_HANDLER(MSG_CHOOSE_REWARD_GETRWD_REQ, OnChoose);

}  // namespace

void GrantRewards(Session& session, const MSG::MsgCommonRewardInfoSync& notice) {
    GiveStamina(session, Stamina::Power, notice.getPower);
    GiveStamina(session, Stamina::Fatigue, notice.getFatigue);
    for (const auto& gain : notice.currencyInfo) {
        GiveCurrency(session, static_cast<eCurrencyType>(gain->currency), gain->cyNumber);
    }
    for (const auto& stack : notice.numberInfo) {
        GiveItem(session, stack->itemId, stack->itemNumber);
    }
    for (const auto& pet : notice.petInfo) {
        // Only the species is taken from the notice; the pet given is a new one at level 1.
        GivePet(session, pet->petId);
    }
    session.Send(MSG_COMMONREWARD_INFO_SYNC, notice);
}

}  // namespace wm::sandbox
