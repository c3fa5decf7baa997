// Pets given up for training weights: each pet turns into the weight of its first type and its rank, while
// the day's count of that weight rank is below its limit. Pets past the limit, and those that may not be
// given up, stay.

#include "app/values/value_type.h"
#include "config/const_value_config.h"
#include "config/item_config.h"
#include "engine/base/format.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_train_item_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/pets/train.pb.h"
#include "protocol/system/value.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

// The length of byRank. Ranks run from 1, so rank 3 is counted at index 2.
constexpr int kItemRanks = 5;
constexpr std::uint32_t kHatchedFromEgg = 1;

struct PetConversions {
    static constexpr char kSection[] = "petConversions";
    std::int64_t day = 0;
    List<std::uint32_t> byRank = List<std::uint32_t>(static_cast<std::size_t>(kItemRanks), 0);
};
WM_SANDBOX_SAVED(PetConversions, day, byRank);

// Resets the counters on demand: the first call on a new day replaces the section, so no timer is
// needed. The result is a reference into the saved section, and callers count by writing through
// it.
List<std::uint32_t>& ConvertedToday(Session& session) {
    PetConversions& conversions = RoleOf(session).Section<PetConversions>();
    // The length is tested too, because a stored list of another size would not fit the rank
    // indexes used on it.
    if (conversions.day != Today(session.Server()) || conversions.byRank.Count() != kItemRanks) {
        conversions = {.day = Today(session.Server())};
    }
    return conversions.byRank;
}

// A missing row gives a limit of 0, which stops every conversion to weights of that rank.
std::uint32_t DayLimit(Session& session, int itemRank) {
    const auto row = Table<ConstValueConfig, std::string>(session.Server(), "ConstValue")
                         .GetConfig(Format("PetTrain_DayExchangePetNumber_Rank{0}", itemRank), false);
    return row ? row->GetUIntValue() : 0;
}

void SendConvertedToday(Session& session) {
    MSG::MsgValueInfoSync sync;
    const List<std::uint32_t>& today = ConvertedToday(session);
    for (int rank = 1; rank <= kItemRanks; ++rank) {
        const auto value = MakeRef<MSG::MsgValueInfo>();
        // The keys of the ranks follow one another, so rank 3 goes out under the first key plus 2.
        value->valueKey = static_cast<std::uint32_t>(eValueType::eVT_TrainPetExchange_Rank1) + rank - 1;
        value->valueNumber = today[rank - 1];
        sync.valueInfo.push_back(value);
    }
    session.Send(MSG_VALUE_INFO_SYNC, sync);
}

/// 0 for a pet that yields nothing.
std::uint32_t WeightOf(Session& session, const MSG::MsgPetInfo& pet) {
    const auto species =
        Table<PetConfig, int>(session.Server(), "pet").GetConfig(static_cast<int>(pet.petCfgId), false);
    if (pet.isEgg || pet.getSign == kHatchedFromEgg || !species || species->Type.empty()) {
        return 0;
    }
    // The pet's rank picks the row and also the place within its ItemId list: rank 3 reads index
    // 2. A row whose list is too short is passed over and the search goes on.
    const int position = static_cast<int>(species->Rank) - 1;
    for (const auto& [id, row] : Table<PetTrainItemConfig>(session.Server(), "PetTrainItem").config) {
        if (row->PetType == species->Type.front() && row->PetRank == species->Rank &&
            row->ItemId.HasIndex(position)) {
            return row->ItemId[position];
        }
    }
    return 0;
}

// Works in three passes: places become pet ids, ids become counted weights, and the weights become
// items and one reply. A pet that fails a test is skipped without stopping the others, and the
// reply goes out even when it is empty.
void OnConvert(Session& session, const MSG::MsgPetTrainPetExchangeItemReq& request) {
    // Ids first: the team closes ranks as pets leave it.
    List<std::uint64_t> petIds;
    for (const Ref<MSG::MsgPetPosInfo>& position : request.petPosInfo) {
        const auto pet = position ? PetInPlace(session, position->container, position->posIndex) : nullptr;
        // A place named twice must not yield two ids, or the second round would look up a pet that
        // is already given up.
        if (pet && !petIds.Contains(pet->petObjId)) {
            petIds.push_back(pet->petObjId);
        }
    }
    List<std::uint32_t>& today = ConvertedToday(session);
    OrderedMap<std::uint32_t, std::uint32_t> granted;
    for (const std::uint64_t petId : petIds) {
        // Has to be worked out before GiveUpPet, while the pet can still be found.
        const std::uint32_t weight = WeightOf(session, *PetOf(session, petId));
        const Ref<ItemConfig> item = weight == 0 ? nullptr : FindItem(session, weight);
        if (!item) {
            continue;
        }
        const int rank = static_cast<int>(item->Rank);
        // The limit is tested first, so no pet is given up without being counted. With a limit of
        // 5 and 4 already converted, one more pet goes and the next one stays.
        if (today[rank - 1] >= DayLimit(session, rank) || !GiveUpPet(session, petId)) {
            continue;
        }
        ++today[rank - 1];
        // Pets that yield the same weight are summed, so three of them become one entry with the
        // number 3.
        granted.Set(weight, granted.Get(weight) + 1);
    }
    MSG::MsgPetTrainPetExchangeItemRes reply;
    for (const auto& [itemId, number] : granted) {
        GiveItem(session, itemId, number);
        const auto entry = MakeRef<MSG::MsgItemNumberInfo>();
        entry->itemId = itemId;
        entry->itemNumber = number;
        reply.getNumberInfo.push_back(entry);
    }
    SendConvertedToday(session);
    session.Send(MSG_PETTRAIN_PETEXCHANGEITEM_RES, reply);
}

WM_SANDBOX_HOOK(BeforeEnterWorld, SendConvertedToday);
WM_SANDBOX_HANDLER(MSG_PETTRAIN_PETEXCHANGEITEM_REQ, OnConvert);

}  // namespace
}  // namespace wm::sandbox
