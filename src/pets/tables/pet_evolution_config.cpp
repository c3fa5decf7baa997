/*
 * Loads the evolution rows and links them into chains. OnLoaded adds each row to the list of its
 * chain and, where it has a predecessor, to that row's successors. The chain getters read these
 * lists, so they depend on OnLoaded having run.
 */
#include "pets/tables/pet_evolution_config.h"

#include "pets/tables/pet_config.h"

namespace wm {

WM_CONFIG_TABLE(PetEvolutionConfigMgr);

void PetEvolutionConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, FromSpecies, EvolutionChain, EvolvedType, NeedLv, MinimumHappiness, DayTime);
    WM_READ_COLUMNS(LearnSkill, CarryItem, ItemId, ItemNumber);
    // A leading 0 means that no item is needed; the amounts go too, so that none is left without
    // its item.
    if (ItemId.empty() || ItemId.front() == 0) {
        ItemId.clear();
        ItemNumber.clear();
    }
}

List<Ref<PetEvolutionConfig>> PetEvolutionConfigMgr::GetChainPetEvoCfgList(std::uint32_t chain) {
    List<Ref<PetEvolutionConfig>>* forms = chainConfig.Find(chain);
    if (!forms) {
        return {};
    }
    // Sorts the stored list itself, then returns it: stat totals 318, 525, 405 come out as 318,
    // 405, 525.
    forms->Sort([](const Ref<PetEvolutionConfig>& a, const Ref<PetEvolutionConfig>& b) {
        const Ref<PetConfig> first = PetConfigMgr::Instance().GetConfig(a->ID);
        const Ref<PetConfig> second = PetConfigMgr::Instance().GetConfig(b->ID);
        return first && second && first->SumValue < second->SumValue;
    });
    return *forms;
}

List<Ref<PetEvolutionConfig>> PetEvolutionConfigMgr::GetChainPetEvoCfgListByPetCfgId(std::uint32_t petCfgId) {
    const Ref<PetEvolutionConfig> form = GetConfig(petCfgId);
    return form ? GetChainPetEvoCfgList(form->EvolutionChain) : List<Ref<PetEvolutionConfig>>();
}

void PetEvolutionConfigMgr::OnLoaded() {
    chainConfig.clear();
    for (const auto& [id, form] : config) {
        if (const Ref<PetEvolutionConfig> earlier =
                form->FromSpecies ? GetConfig(form->FromSpecies) : nullptr) {
            earlier->NextPetEvoCfgList.push_back(form);
        }
        chainConfig[form->EvolutionChain].push_back(form);
    }
}

}  // namespace wm
