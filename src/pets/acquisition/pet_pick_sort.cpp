/*
 * Builds a fixed-width text key in which smaller means earlier, by subtracting level and star from
 * their maximum.
 */
#include "pets/acquisition/pet_pick_sort.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/format.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

constexpr std::uint32_t kMaxLevel = 100;
constexpr std::uint32_t kMaxStar = 10;
// Each weight exceeds the largest sum below it: star and level together reach 1,000,100. The
// largest key, 1,001,000,100, fits 32 bits and ten digits.
constexpr std::uint32_t kPrimaryWeight = 10'000'000;
constexpr std::uint32_t kStarWeight = 100'000;

}  // namespace

std::string PetPickSortName(const MSG::MsgPetInfo& pet, ePetPickSort sort) {
    const std::uint32_t level = std::min(pet.level, kMaxLevel);
    const std::uint32_t star = std::min(pet.star, kMaxStar);
    std::uint32_t primary = 0;
    if (sort == ePetPickSort::Level) {
        primary = kMaxLevel - level;
    } else if (sort == ePetPickSort::Star) {
        primary = kMaxStar - star;
    }
    // Level 30 with star 4 gives 0700600070 by level, 0060600070 by star and 0000600070 by
    // neither.
    return Format("{0:D10}",
                  primary * kPrimaryWeight + (kMaxStar - star) * kStarWeight + (kMaxLevel - level));
}

}  // namespace wm
