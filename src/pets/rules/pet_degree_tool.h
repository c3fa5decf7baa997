#pragma once

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Sprite;

/// A pet rises a degree by wearing all the items of its present one, each of which raises one stat.
class PetDegreeTool {
public:
    /// What the degree and the items worn add to a stat.
    static std::uint32_t GetPetDegreeValue(ePetValueType stat, float speciesValue, std::uint32_t degree,
                                           const List<std::uint32_t>& degreeItemIds);
    static std::uint32_t GetPetDegreeValue(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet);

    /// What one item would add, whichever stat it is meant for.
    static std::uint32_t GetPetDegreeItemAddValue(ePetValueType stat, std::uint32_t speciesValue,
                                                  std::uint32_t degree, std::uint32_t itemId);

    static bool IsPetHaveDegreeItem(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t itemId);

    /// By the materials alone, not the gold.
    static bool IsCanComposeDegreeItem(std::uint32_t itemId);
    static bool IsCanWearDegreeItem(const Ref<MSG::MsgPetInfo>& pet, bool isCheckMerge = true);
    static bool IsPetCanUpDegree(const Ref<MSG::MsgPetInfo>& pet);
    static bool IsPetDegreeCanWearOrUp(const Ref<MSG::MsgPetInfo>& pet);

    static std::uint32_t GetPetDegreeQuality(std::uint32_t petCfgId, std::uint32_t degree);

    /// The frame of a pet's icon; quality 0 is the empty one.
    static void SetDressQualitySprite(Handle<Sprite> sprite, std::uint32_t degreeQuality, bool isCircle);
};

}  // namespace wm
