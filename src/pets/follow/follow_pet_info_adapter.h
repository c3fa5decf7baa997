#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPPObjectFollowPetInfo;
}  // namespace MSG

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

    /// The species that an own pet follows as.
    static std::uint32_t GetFollowPetCfgId(const MSG::MsgPetInfo& pet);

    std::uint64_t petId = 0;
    std::uint32_t petCfgId = 0;
    bool isShiny = false;
    std::uint32_t petSex = 0;
    Ref<PetConfig> petConfig = nullptr;
};

}  // namespace wm
