#pragma once

#include <cstdint>
#include <functional>

namespace wm {

/// A battle pet's identity: its owner, and its place in their team.
struct FightPetKey {
    bool operator==(const FightPetKey&) const = default;

    std::uint64_t playerId = 0;
    std::uint32_t bagIndex = 0;
};

}  // namespace wm

template <>
struct std::hash<wm::FightPetKey> {
    std::size_t operator()(const wm::FightPetKey& key) const {
        const auto player = static_cast<std::uint32_t>(key.playerId ^ (key.playerId >> 32));
        return (player * 397) ^ key.bagIndex;
    }
};
