#pragma once

#include <cstdint>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace wm {

struct PetConfig;

/// The species in dex order, by dex number and then by id, and the forms that share a dex number. Built once
/// from the species table.
class PetDexConfigMgr : public Singleton<PetDexConfigMgr> {
public:
    using Species = Ref<PetConfig>;

    void Init();

    const List<Species>& PetDexOrderList() const { return petDexOrderList; }
    int GetPetDexCount() const { return petDexOrderList.Count(); }

    /// The first row of that dex number; -1 when there is none.
    int GetIndexByPetDex(std::uint32_t petDex) const;
    Species GetFirstPetConfigByPetDex(std::uint32_t petDex) const;

    /// By the exact name; none for an empty one.
    Species GetPetCfgByPetName(std::string_view name) const;

    /// Those whose name contains the text, in dex order; none for an empty one.
    Ref<List<Species>> GetPetCfgsByContainName(std::string_view name) const;

    /// The species that a mega or regional form is a form of; a plain species is its own.
    Species GetBasePetCfgBySuperPetId(std::uint32_t petId) const;
    Ref<List<Species>> GetMagePetCfgByPetId(std::uint32_t petId) const;
    Ref<List<Species>> GetSirethPetCfgByPetId(std::uint32_t petId) const;

    /// The rows of its dex number, when there are two or more.
    Ref<List<Species>> GetSameDexPetListByPetCfgId(std::uint32_t petId) const;

private:
    Ref<List<Species>> RowsOf(const List<std::uint32_t>& ids) const;

    List<Species> petDexOrderList;
    OrderedMap<std::uint32_t, Ref<List<Species>>> sameDexPetListDict;
};

}  // namespace wm
