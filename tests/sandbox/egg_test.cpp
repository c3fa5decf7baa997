#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_collection.pb.h"
#include "sandbox/features/dex.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr std::uint32_t kFirstSpecies = 1;
constexpr std::uint32_t kEggSpecies = 4;

class Eggs : public testing::Test, protected test::OwnSandbox {
protected:
    std::size_t NewPetNotices() const {
        return mira.Received<MSG::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).size();
    }

    SecondPlayer mira{server, "Mira", kFirstSpecies};
};

// An egg hides its pet: neither the dex nor the new-pet card may name it before it hatches.
TEST_F(Eggs, WhatAnEggHoldsIsMetWhenItHatches) {
    const std::size_t noticesBefore = NewPetNotices();
    mira.OnServer([](Session& session) {
        const Ref<MSG::MsgPetInfo> egg = MakePet(session.Server(), kEggSpecies, 1);
        egg->isEgg = true;
        ASSERT_TRUE(AddPet(session, egg));
    });
    mira.OnServer([](Session& session) { EXPECT_FALSE(HasCaught(session, kEggSpecies)); });
    EXPECT_EQ(NewPetNotices(), noticesBefore);

    mira.OnServer([](Session& session) { RunGmCommand(session, "hatchegg"); });
    mira.OnServer([](Session& session) { EXPECT_TRUE(HasCaught(session, kEggSpecies)); });
}

// An egg carried by a player who stands still hatches on the server's clock, as the client counts it down.
// The egg is a second short of done: the server's own loop must count that second, since nobody walks.
TEST_F(Eggs, AnEggHatchesWhileThePlayerStandsStill) {
    mira.OnServer([](Session& session) {
        const Ref<MSG::MsgPetInfo> egg = MakePet(session.Server(), kEggSpecies, 1);
        egg->isEgg = true;
        const auto species = Table<PetConfig, int>(session.Server(), "pet").GetConfig(kEggSpecies, false);
        egg->hatchPetEggSeconds = species->HatchStep - 1;
        ASSERT_TRUE(AddPet(session, egg));
    });
    constexpr int kLooks = 1000;
    for (int look = 0;
         look < kLooks && mira.Received<MSG::MsgPetEggHatchSync>(MSG_PET_EGG_HATCH_SYNC).empty(); ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        mira.Settle();
    }
    EXPECT_FALSE(mira.Received<MSG::MsgPetEggHatchSync>(MSG_PET_EGG_HATCH_SYNC).empty());
    mira.OnServer([](Session& session) { EXPECT_TRUE(HasCaught(session, kEggSpecies)); });
}

}  // namespace
}  // namespace wm::sandbox
