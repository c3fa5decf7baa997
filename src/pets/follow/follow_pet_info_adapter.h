#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace MSG {
struct MsgPPObjectFollowPetInfo;
}

namespace wm {

struct PetConfig;

/// Which pet follows a player.
struct FollowPetInfoAdapter {
    /// Empty when the player has no such pet.
    static FollowPetInfoAdapter OfOwnPet(std::uint64_t petId);
    static FollowPetInfoAdapter OfRecord(const MSG::MsgPPObjectFollowPetInfo& record);
    static FollowPetInfoAdapter OfSpecies(std::uint32_t petCfgId);

    /// Reads the species' row again.
    void Update();

    std::uint64_t petId = 0;
    std::uint32_t petCfgId = 0;
    bool isShiny = false;
    std::uint32_t petSex = 0;
    Ref<PetConfig> petConfig = nullptr;
};

}  // namespace wm
