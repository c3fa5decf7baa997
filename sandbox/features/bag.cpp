// Selling, opening, merging and converting what the bag holds. A request that cannot be met gets no reply.

#include <algorithm>

#include "items/craft/item_exchange_config.h"
#include "items/craft/merge_recipe.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/dice.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kMergedPetLevel = 5;

// Kept in the server's state, so all sessions draw from one running sequence and the dice are not
// made anew for each bag.
struct GiftLuck {
    std::minstd_rand dice = NewDice();
};

// Takes the gold and the items, or refuses. The item count is checked before the gold is taken,
// because nothing here gives gold back if the items then fall short. A number of 0 is refused, so
// an empty request cannot go through as a paid one.
bool Pay(Session& session, std::uint32_t itemId, std::uint64_t number, std::uint64_t gold) {
    return number > 0 && ItemCount(session, itemId) >= number &&
           TakeCurrency(session, eCurrencyType::eCT_Gold, gold) && TakeItem(session, itemId, number);
}

void OnSale(Session& session, const MSG::MsgSaleItemReq& request) {
    const Ref<ItemConfig> item = FindItem(session, request.itemId);
    // TakeItem stands last because it changes the bag: an unknown item or one with a negative
    // price is turned away before anything is removed. A price of 0 passes and the item goes for
    // no gold.
    if (!item || item->SalePrice < 0 || !TakeItem(session, request.itemId, request.number)) {
        return;
    }
    // Widened before multiplying: 70000 items at 70000 gold make 4.9 billion, more than 32 bits
    // hold.
    GiveCurrency(session, eCurrencyType::eCT_Gold, std::uint64_t{request.number} * item->SalePrice);
    MSG::MsgSaleItemRes reply;
    reply.itemId = request.itemId;
    reply.number = request.number;
    session.Send(MSG_SALE_ITEM_RES, reply);
}

/// Whether one opening gives the content at that index, when the dice say `luck`.
bool Gives(const ItemConfig& bag, int index, std::uint32_t chosenId, std::uint64_t luck) {
    if (bag.ItemType == eItemType::eIT_GiftBagSelect) {
        // The index is compared with the place found for the chosen id, so an id listed twice in
        // the bag is still given once per opening.
        return index == bag.GiftItem.IndexOf(chosenId);
    }
    // A bag that gives everything never reaches the dice. For a random bag, a luck of 17 over 5
    // contents picks index 2. An empty bag causes no division by zero, as the loop in OpenGiftBag
    // does not call this for it.
    return bag.ItemType == eItemType::eIT_GiftBagAll || static_cast<int>(luck % bag.GiftItem.size()) == index;
}

bool OpenGiftBag(Session& session, const ItemConfig& bag, const MSG::MsgUseItemReq& request,
                 MSG::MsgItemUseResult& result) {
    // Sums all openings by item id, so that ten bags with the same content give one grant and one
    // line in the result.
    OrderedMap<std::uint32_t, std::uint32_t> gifts;
    for (std::uint32_t opened = 0; opened < request.itemNumber; ++opened) {
        // Drawn once per opening, outside the loop over the contents. A roll for each content
        // could let a random bag give several things or none.
        const std::uint64_t luck = session.Server().State<GiftLuck>().dice();
        for (int index = 0; index < bag.GiftItem.Count(); ++index) {
            if (Gives(bag, index, request.param1, luck)) {
                gifts[bag.GiftItem[index]] += bag.GiftItemNumber[index];
            }
        }
    }
    for (const auto& [itemId, number] : gifts) {
        GiveItem(session, itemId, number);
        const auto gift = MakeRef<MSG::MsgItemGiftBagInfo>();
        gift->itemId = itemId;
        gift->itemNumber = number;
        result.giftBagInfo.push_back(gift);
    }
    // False when no content matched or no bag was to be opened, so the caller can tell that
    // nothing was given.
    return !gifts.empty();
}

bool FeedExp(Session& session, const ItemConfig& food, const MSG::MsgUseItemReq& request,
             MSG::MsgItemUseResult& result) {
    // The two parameters of the request name the pet's place here, whereas a gift bag reads the
    // first one as the chosen item.
    const auto pet = PetInPlace(session, request.param1, request.param2);
    if (!pet) {
        return false;
    }
    result.addExpInfo =
        GivePetExp(session, pet->petObjId, static_cast<std::uint32_t>(food.Param1) * request.itemNumber);
    return true;
}

std::optional<MergeRecipe> RecipeOf(Session& session, std::uint32_t itemId, MergeRecipe::Kind kind) {
    const Ref<ItemConfig> item = FindItem(session, itemId);
    const auto recipe = item ? MergeRecipe::Of(*item) : std::nullopt;
    // The kind must match the request, so that a compose request cannot run a pet or fossil
    // recipe, each of which has its own reply.
    return recipe && recipe->kind == kind ? recipe : std::nullopt;
}

template <class Request>
std::uint32_t TimesToMerge(Session& session, const MergeRecipe& recipe, const Request& request) {
    const std::uint32_t possible = recipe.TimesPossible(ItemCount(session, request.itemId));
    // With enough pieces for 4 merges this gives 4 when all are asked for and 1 otherwise; with
    // too few it gives 0 in both cases.
    return request.isAllMerge ? possible : std::min(possible, 1U);
}

template <class Reply, class Request>
void MergeIntoItem(Session& session, const Request& request, MergeRecipe::Kind kind, MsgTypes replyType) {
    const auto recipe = RecipeOf(session, request.itemId, kind);
    // 0 stands for a missing recipe as well as for too few pieces. The test of `times` must
    // therefore come first in the next condition, before the recipe is read.
    const std::uint32_t times = recipe ? TimesToMerge(session, *recipe, request) : 0;
    if (times == 0 ||
        !Pay(session, request.itemId, times * recipe->needItem, times * recipe->singleCostGold)) {
        return;
    }
    GiveItem(session, recipe->targetId, times);
    Reply reply;
    reply.itemId = recipe->targetId;
    reply.itemNumber = times;
    session.Send(replyType, reply);
}

void OnMergeFossil(Session& session, const MSG::MsgMergeItemReq& request) {
    MergeIntoItem<MSG::MsgMergeItemRes>(session, request, MergeRecipe::Kind::FossilPieces,
                                        MSG_MERGE_ITEM_RES);
}

void OnCompose(Session& session, const MSG::MsgItemComposeReq& request) {
    MergeIntoItem<MSG::MsgItemComposeRes>(session, request, MergeRecipe::Kind::Compose, MSG_ITEM_COMPOSE_RES);
}

void OnMergePet(Session& session, const MSG::MsgMergePetPiecesItemReq& request) {
    const auto recipe = RecipeOf(session, request.itemId, MergeRecipe::Kind::PetPieces);
    if (!recipe) {
        return;
    }
    // Counts by pieces only. Gold and room for the pet are tested in the loop, so a request for 3
    // may end with 2 merged, 2 paid for and 2 in the reply.
    const std::uint32_t times = TimesToMerge(session, *recipe, request);
    MSG::MsgMergePetPiecesItemRes reply;
    reply.petId = recipe->targetId;
    // Each pet is paid for once it has found a place.
    while (reply.petNumber < times && Balance(session, eCurrencyType::eCT_Gold) >= recipe->singleCostGold &&
           AddPet(session, MakePet(session.Server(), recipe->targetId, kMergedPetLevel))) {
        Pay(session, request.itemId, recipe->needItem, recipe->singleCostGold);
        ++reply.petNumber;
    }
    if (reply.petNumber > 0) {
        session.Send(MSG_MERGE_PETPIECES_ITEM_RES, reply);
    }
}

void OnConvert(Session& session, const MSG::MsgItemConversionItemReq& request) {
    const auto row =
        Table<ItemConvertConfig>(session.Server(), "ItemConversion").GetConfig(request.cfgId, false);
    const std::uint64_t times = request.number;
    // A row may offer diamonds, an item or both. The way asked for must have a positive target, or
    // the old items would be taken for nothing.
    const bool isOffered = row && (request.isGetDiamond ? row->ConvertDiamond > 0 : row->NewItemId > 0);
    // With a ratio of 5 to 2 and a number of 3, this takes 15 old items and the grant below gives
    // 6 new ones. The second half of the ratio plays no part when diamonds are asked for.
    if (!isOffered || !Pay(session, row->OldItemId, times * row->ConvertRatio.first, times * row->CostGold)) {
        return;
    }
    if (request.isGetDiamond) {
        GiveCurrency(session, eCurrencyType::eCT_Diamond, times * row->ConvertDiamond);
    } else {
        GiveItem(session, row->NewItemId, request.number * row->ConvertRatio.second);
    }
    MSG::MsgItemConversionItemRes reply;
    reply.cfgId = request.cfgId;
    reply.number = request.number;
    session.Send(MSG_ITEM_CONVERSION_ITEM_RES, reply);
}

void OnSynthesis(Session& session, const MSG::MsgItemSynthesisItemReq& request) {
    const auto row =
        Table<ItemSynthesisConfig>(session.Server(), "ItemSynthesis").GetConfig(request.cfgId, false);
    if (!row || !Pay(session, row->OldItemId, std::uint64_t{request.number} * row->ConvertRatio.first, 0)) {
        return;
    }
    MSG::MsgItemSynthesisItemRes reply;
    reply.cfgId = request.cfgId;
    // The reply carries the items made, unlike the one for a conversion, which repeats the number
    // asked for.
    reply.number = request.number * row->ConvertRatio.second;
    GiveItem(session, row->NewItemId, reply.number);
    session.Send(MSG_ITEM_SYNTHESIS_ITEM_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_SALE_ITEM_REQ, OnSale);
WM_SANDBOX_HANDLER(MSG_MERGE_ITEM_REQ, OnMergeFossil);
WM_SANDBOX_HANDLER(MSG_ITEM_COMPOSE_REQ, OnCompose);
WM_SANDBOX_HANDLER(MSG_MERGE_PETPIECES_ITEM_REQ, OnMergePet);
WM_SANDBOX_HANDLER(MSG_ITEM_CONVERSION_ITEM_REQ, OnConvert);
WM_SANDBOX_HANDLER(MSG_ITEM_SYNTHESIS_ITEM_REQ, OnSynthesis);
// One function serves the three kinds of bag; Gives tells them apart by the item's type.
WM_SANDBOX_ITEM_USE(eIT_GiftBagSelect, OpenGiftBag);
WM_SANDBOX_ITEM_USE(eIT_GiftBagRandom, OpenGiftBag);
WM_SANDBOX_ITEM_USE(eIT_GiftBagAll, OpenGiftBag);
WM_SANDBOX_ITEM_USE(eIT_Exp, FeedExp);

}  // namespace
}  // namespace wm::sandbox
