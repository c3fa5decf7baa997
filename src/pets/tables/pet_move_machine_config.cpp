/*
 * Turns a species' flag columns, one for each machine, into a list of item ids.
 */
#include "pets/tables/pet_move_machine_config.h"

namespace wm {

WM_CONFIG_TABLE(PetMoveMachineConfigMgr);

void PetMoveMachineConfig::LoadByLine() {
    WM_READ_COLUMNS(PetID);
    struct IdRange {
        std::uint32_t first;
        std::uint32_t count;
    };
    constexpr IdRange kMachines[] = {{600001, 100}, {601001, 140}};
    for (const auto [first, count] : kMachines) {
        // The end is exclusive: 600001 to 600100, then 601001 to 601140. Only a flag of 1 counts.
        for (std::uint32_t itemId = first; itemId < first + count; ++itemId) {
            if (GetValueOr(std::to_string(itemId), 0U) == 1) {
                TMList.push_back(itemId);
            }
        }
    }
}

}  // namespace wm
