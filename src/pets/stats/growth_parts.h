#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "pets/pet_enums.h"

namespace MSG {
struct MsgPetExtraAttrSystem;
struct MsgPetInfo;
struct MsgPetTrainInfo;
}  // namespace MSG

// What stars, training, intimacy and a guild's research add to one stat. A missing row adds nothing.

namespace wm {

struct PetConfig;

class PetStarTool {
public:
    static std::uint32_t GetPetStarValue(ePetValueType stat, float speciesValue, std::uint32_t star,
                                         std::uint32_t subStar);

    /// From the base stat of the normal form, even for a shiny pet.
    static std::uint32_t GetPetStarValue(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet);
};

class PetTrainTool {
public:
    static std::uint32_t GetTrainValue(ePetValueType stat, std::uint32_t trainRank, float speciesValue,
                                       const Ref<MSG::MsgPetTrainInfo>& trainData);
};

class PetIntimacyTool {
public:
    static std::uint32_t GetIntimacyValue(ePetValueType stat, float speciesValue, std::uint32_t intimacyLv,
                                          std::uint32_t intimacyValue);
};

class ConsortiaSciTechTool {
public:
    /// The same share for every stat.
    static std::uint32_t GetConsortiaSciTechAddValue(ePetValueType stat,
                                                     const Ref<MSG::MsgPetExtraAttrSystem>& attrSystem,
                                                     const Ref<PetConfig>& species, float speciesValue);
};

}  // namespace wm
