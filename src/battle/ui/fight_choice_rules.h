#pragma once

#include "engine/base/ref.h"

namespace wm {

class PetInfo;

/// What the battle's panels ask about the pets on the field. Outside a battle there are none.
class FightChoiceRules {
public:
    static Ref<PetInfo> OwnPet();
    static Ref<PetInfo> TargetPet();

    /// Whether the own pet may flee or be switched out.
    static bool CanLeaveField(const PetInfo& pet);
    static bool IsTaunted(const PetInfo& pet);
    static std::string DisplayName(const PetInfo& pet);
};

}  // namespace wm
