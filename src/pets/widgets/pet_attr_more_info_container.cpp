/*
 * Shows three numbers for each stat of a pet, or the species numbers alone. The constructor makes
 * one row view per stat, and both ShowPetMoreInfo overloads fill these views through the stat's
 * index. They check their input before the first write, so the panel never mixes rows of two pets.
 * Neither makes the panel visible.
 */
#include "pets/widgets/pet_attr_more_info_container.h"

#include "engine/gui/label.h"
#include "pets/pet_enums.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_star_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

constexpr const char* kNoValue = "-";

// A list too short for the index gives "-" instead of a number, so a pet record with no effort
// values still shows its other columns.
std::string ValueAt(const List<std::uint32_t>& values, int index) {
    return values.HasIndex(index) ? std::to_string(values[index]) : kNoValue;
}

}  // namespace

PetAttrMoreInfoContainer::PetMoreAttrInfo::PetMoreAttrInfo(Handle<Node> node) : UIView(std::move(node)) {
    specialLabel = Bind<Label>("SpeciesValueTitleLabel/ValueLabel");
    individualLabel = Bind<Label>("IndividualValueTitleLabel/ValueLabel");
    effortLabel = Bind<Label>("EffortValueTitleLabel/ValueLabel");
}

void PetAttrMoreInfoContainer::PetMoreAttrInfo::Show(std::uint32_t speciesValue,
                                                     const std::string& individual,
                                                     const std::string& effort) {
    specialLabel->SetText(std::to_string(speciesValue));
    individualLabel->SetText(individual);
    effortLabel->SetText(effort);
}

PetAttrMoreInfoContainer::PetAttrMoreInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    // Views are added in the order of kPetValueTypes and later fetched by StatIndex, so the two
    // orders must agree. The node path uses the stat's enum number instead, which starts at 1.
    for (const ePetValueType stat : kPetValueTypes) {
        const std::string path = Format("AttrContainer/AttrContainer{0}", static_cast<int>(stat));
        petMoreAttrInfoList.push_back(MakeRef<PetMoreAttrInfo>(BindNode(path)));
    }
    OnClick("BlurButton", [this] { SetVisible(false); });
}

void PetAttrMoreInfoContainer::ShowPetMoreInfo(const Ref<MSG::MsgPetInfo>& pet) {
    if (!pet) {
        return;
    }
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
    // The star row is only checked for existence; no number from it is shown.
    if (!species || !PetStarConfigTool::GetStarByCfg(pet->star, pet->subStar)) {
        return;
    }
    // The species value depends on the pet's form, while the other two values come from the pet's
    // own record.
    const ePetType form = PetTool::GetPetTypeByMsgPetInfo(pet);
    for (const ePetValueType stat : kPetValueTypes) {
        const int index = StatIndex(stat);
        petMoreAttrInfoList[index]->Show(species->GetPetValue(stat, form),
                                         ValueAt(pet->individualValue, index),
                                         ValueAt(pet->effortValue, index));
    }
}

void PetAttrMoreInfoContainer::ShowPetMoreInfo(const Ref<PetConfig>& species) {
    constexpr std::uint32_t kFirstStar = 1;
    // Without a pet there is no star to check, so the first star at sub-star 0 stands in.
    if (!species || !PetStarConfigTool::GetStarByCfg(kFirstStar, 0)) {
        return;
    }
    for (const ePetValueType stat : kPetValueTypes) {
        petMoreAttrInfoList[StatIndex(stat)]->Show(species->GetPetValue(stat, ePetType::ePT_Normal), kNoValue,
                                                   kNoValue);
    }
}

}  // namespace wm
