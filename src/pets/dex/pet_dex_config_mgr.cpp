/*
 * Keeps the species rows in dex order and answers lookups by dex number, name and form. Init reads
 * the species table, so that table must be loaded first; it sorts the rows and then groups those
 * that share a dex number. Searches walk the sorted list and so return the earliest match, while
 * lookups by id go to the species table itself.
 */
#include "pets/dex/pet_dex_config_mgr.h"

#include "config/config_registry.h"
#include "pets/tables/pet_config.h"

namespace wm {
namespace {

using Species = PetDexConfigMgr::Species;

// The dex number times 100000, wrapping as 32 bits, plus the id: an id of 100000 or more may pass for a later
// dex number.
std::int64_t OrderKey(const Species& row) {
    constexpr std::uint32_t kDexStep = 100000;
    // Dex 3 with id 10 gives 300010 and stands before dex 4 with id 4 at 400004; dex 3 with id
    // 100003 gives 400003, in among the keys of dex 4.
    return static_cast<std::int64_t>(row->PetDex * kDexStep) + row->ID;
}

bool IsBefore(const Species& lhs, const Species& rhs) {
    return OrderKey(lhs) < OrderKey(rhs);
}

}  // namespace

WM_CONFIG_TABLE(PetDexConfigMgr);

void PetDexConfigMgr::Init() {
    petDexOrderList = PetConfigMgr::Instance().config.Values();
    petDexOrderList.Sort(IsBefore);
    sameDexPetListDict.clear();
    // The rows of one dex number need not stand together in that order.
    OrderedMap<std::uint32_t, Ref<List<Species>>> byDex;
    // Walking the sorted list gives each group the same order, so the sort has to come first.
    for (const Species& row : petDexOrderList) {
        Ref<List<Species>> group = byDex.Get(row->PetDex);
        if (!group) {
            group = MakeRef<List<Species>>();
            byDex.Set(row->PetDex, group);
        }
        group->push_back(row);
    }
    for (const Ref<List<Species>>& group : byDex.Values()) {
        // A species alone under its number gets no entry, so a null result tells callers there are
        // no other forms to offer.
        if (group->Count() > 1) {
            for (const Species& row : *group) {
                // All rows of a group point to one shared list; a change made through one id would
                // show for the others.
                sameDexPetListDict.Set(static_cast<std::uint32_t>(row->ID), group);
            }
        }
    }
}

int PetDexConfigMgr::GetIndexByPetDex(std::uint32_t petDex) const {
    return petDexOrderList.FindIndex([petDex](const Species& row) { return row->PetDex == petDex; });
}

Species PetDexConfigMgr::GetFirstPetConfigByPetDex(std::uint32_t petDex) const {
    const int index = GetIndexByPetDex(petDex);
    return index < 0 ? nullptr : petDexOrderList[index];
}

Species PetDexConfigMgr::GetPetCfgByPetName(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    return petDexOrderList.Find([name](const Species& row) { return row->Name == name; });
}

Ref<List<Species>> PetDexConfigMgr::GetPetCfgsByContainName(std::string_view name) const {
    // An empty text is contained in every name, so without this check the search would return the
    // whole dex.
    if (name.empty()) {
        return nullptr;
    }
    return MakeRef<List<Species>>(petDexOrderList.FindAll(
        [name](const Species& row) { return row->Name.find(name) != std::string::npos; }));
}

Species PetDexConfigMgr::GetBasePetCfgBySuperPetId(std::uint32_t petId) const {
    const Species form = PetConfigMgr::Instance().GetConfig(static_cast<int>(petId));
    // A plain species returns itself here, and an unknown id returns null.
    if (!form || (!form->IsMega && !form->IsSireth)) {
        return form;
    }
    // A form does not name its base, so the base is found backwards, as the first row whose own
    // list contains this id.
    return petDexOrderList.Find([&](const Species& row) {
        return row && ((form->IsMega && row->MegaID.Contains(petId)) ||
                       (form->IsSireth && row->SirethID.Contains(petId)));
    });
}

Ref<List<Species>> PetDexConfigMgr::GetMagePetCfgByPetId(std::uint32_t petId) const {
    const Species row = PetConfigMgr::Instance().GetConfig(static_cast<int>(petId));
    return row && !row->MegaID.empty() ? RowsOf(row->MegaID) : nullptr;
}

Ref<List<Species>> PetDexConfigMgr::GetSirethPetCfgByPetId(std::uint32_t petId) const {
    const Species row = PetConfigMgr::Instance().GetConfig(static_cast<int>(petId));
    return row && !row->SirethID.empty() ? RowsOf(row->SirethID) : nullptr;
}

Ref<List<Species>> PetDexConfigMgr::GetSameDexPetListByPetCfgId(std::uint32_t petId) const {
    return sameDexPetListDict.Get(petId);
}

Ref<List<Species>> PetDexConfigMgr::RowsOf(const List<std::uint32_t>& ids) const {
    auto rows = MakeRef<List<Species>>();
    for (const std::uint32_t id : ids) {
        // Ids without a row are skipped, so the result may be shorter than the input or even
        // empty, though not null.
        if (const Species row = PetConfigMgr::Instance().GetConfig(static_cast<int>(id))) {
            rows->push_back(row);
        }
    }
    return rows;
}

}  // namespace wm
