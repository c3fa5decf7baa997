#include <gtest/gtest.h>

#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/server/dice.h"
#include "support/game/own_sandbox.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kSpecies = 4;
constexpr std::uint32_t kLevel = 5;

/// Sex, nature and the talents of each stat.
List<std::uint32_t> TalentsOfFirstPet(std::uint32_t seed) {
    SetDiceSeed(seed);
    test::OwnSandbox sandbox;
    const Ref<MSG::MsgPetInfo> pet = MakePet(sandbox.server, kSpecies, kLevel);
    SetDiceSeed(kFixedDiceSeed);
    List<std::uint32_t> talents = pet->individualValue;
    talents.push_back(pet->sex);
    talents.push_back(pet->charactersticType);
    return talents;
}

// A played sandbox seeds its dice from the clock, so that its first pet is not the same each time.
TEST(Dice, SeedTheTalentsOfEveryNewSandbox) {
    const List<std::uint32_t> fixed = TalentsOfFirstPet(kFixedDiceSeed);
    EXPECT_EQ(TalentsOfFirstPet(kFixedDiceSeed), fixed);
    EXPECT_NE(TalentsOfFirstPet(kFixedDiceSeed + 1), fixed);
}

}  // namespace
}  // namespace wm::sandbox
