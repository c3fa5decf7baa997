/*
 * Checks whether a pet may take a shiny-changing item and announces the result once the reply
 * arrives. The plain item refuses a pet that is already shiny; the training-rank item replaces
 * that check with a limit on the species and inherits the reply handling.
 */
#include "pets/items/shiny_items.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

bool ChangeShinyItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>& pet) const {
    if (!SpeciesOf(pet)) {
        return false;
    }
    if (pet->isShiny) {
        HintsUI::Instance().ShowByMsgId("ShinyPetItem_ShinyPet");
        return false;
    }
    return true;
}

void ChangeShinyItem::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    const Ref<MSG::MsgPetInfo> pet = RepliedPet(*reply);
    if (pet) {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseSccess_ShinyPet", PetTool::GetPetName(pet));
    }
}

bool ChangeShinyTrainTankItem::CheckCanUsePetItem(const Ref<ItemConfig>& item,
                                                  const Ref<MSG::MsgPetInfo>& pet) const {
    const Ref<PetConfig> species = SpeciesOf(pet);
    if (!item || !species) {
        return false;
    }
    // Param1 is cut to a whole number and the limit is inclusive: 2.9 becomes 2, so rank 2 passes,
    // and rank 3 is refused with the name under PetTrainRank2.
    const auto topRank = Truncate<std::uint32_t>(item->Param1);
    if (species->TrainRank <= topRank) {
        return true;
    }
    const std::string rankName = MsgCfgTool::GetMessage(Format("PetTrainRank{0}", topRank));
    HintsUI::Instance().ShowByFormatMsgId("ShinyPetItem_LimitPetTrainRank_Exclude", rankName);
    return false;
}

}  // namespace wm
