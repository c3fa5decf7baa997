/*
 * Tells whether a species is a myth. Having a row in the table is enough, and the overloads for a
 * species and a pet pass on its config id.
 */
#include "pets/tables/pet_myth_config.h"

#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

WM_CONFIG_TABLE(PetMythConfigMgr);

void PetMythConfig::LoadByLine() {
    WM_READ_COLUMNS(ID);
}

bool PetMythTool::IsMyth(std::uint32_t petCfgId) {
    return PetMythConfigMgr::Instance().IsContain(petCfgId);
}

bool PetMythTool::IsMyth(const Ref<PetConfig>& species) {
    return IsMyth(species->ID);
}

bool PetMythTool::IsMyth(const Ref<MSG::MsgPetInfo>& pet) {
    return IsMyth(pet->petCfgId);
}

}  // namespace wm
