#include "pets/dex/pet_dex_config_mgr.h"

#include "config/config_registry.h"
#include "pets/tables/pet_config.h"

namespace wm {
namespace {

using Species = PetDexConfigMgr::Species;

// By dex number, then by id; a high id never passes for a later dex number.
bool IsBefore(const Species& lhs, const Species& rhs) {
    return std::pair(lhs->PetDex, lhs->ID) < std::pair(rhs->PetDex, rhs->ID);
}

}  // namespace

WM_CONFIG_TABLE(PetDexConfigMgr);

void PetDexConfigMgr::Init() {
    petDexOrderList = PetConfigMgr::Instance().config.Values();
    petDexOrderList.Sort(IsBefore);
    sameDexPetListDict.clear();
    for (int first = 0; first < petDexOrderList.Count();) {
        int end = first + 1;
        while (end < petDexOrderList.Count() &&
               petDexOrderList[end]->PetDex == petDexOrderList[first]->PetDex) {
            ++end;
        }
        if (end - first > 1) {
            const auto group =
                MakeRef<List<Species>>(petDexOrderList.begin() + first, petDexOrderList.begin() + end);
            for (const Species& row : *group) {
                sameDexPetListDict.Set(static_cast<std::uint32_t>(row->ID), group);
            }
        }
        first = end;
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
    if (name.empty()) {
        return nullptr;
    }
    return MakeRef<List<Species>>(petDexOrderList.FindAll(
        [name](const Species& row) { return row->Name.find(name) != std::string::npos; }));
}

Species PetDexConfigMgr::GetBasePetCfgBySuperPetId(std::uint32_t petId) const {
    const Species form = PetConfigMgr::Instance().GetConfig(static_cast<int>(petId));
    if (!form || (!form->IsMega && !form->IsVarsel)) {
        return form;
    }
    return petDexOrderList.Find([&](const Species& row) {
        return row && ((form->IsMega && row->MegaID.Contains(petId)) ||
                       (form->IsVarsel && row->VarselID.Contains(petId)));
    });
}

Ref<List<Species>> PetDexConfigMgr::GetMagePetCfgByPetId(std::uint32_t petId) const {
    const Species row = PetConfigMgr::Instance().GetConfig(static_cast<int>(petId));
    return row && !row->MegaID.empty() ? RowsOf(row->MegaID) : nullptr;
}

Ref<List<Species>> PetDexConfigMgr::GetSirethPetCfgByPetId(std::uint32_t petId) const {
    const Species row = PetConfigMgr::Instance().GetConfig(static_cast<int>(petId));
    return row && !row->VarselID.empty() ? RowsOf(row->VarselID) : nullptr;
}

Ref<List<Species>> PetDexConfigMgr::GetSameDexPetListByPetCfgId(std::uint32_t petId) const {
    return sameDexPetListDict.Get(petId);
}

Ref<List<Species>> PetDexConfigMgr::RowsOf(const List<std::uint32_t>& ids) const {
    auto rows = MakeRef<List<Species>>();
    for (const std::uint32_t id : ids) {
        if (const Species row = PetConfigMgr::Instance().GetConfig(static_cast<int>(id))) {
            rows->push_back(row);
        }
    }
    return rows;
}

}  // namespace wm
