#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"

namespace MSG {
struct MsgPetExtraAttrSystem;
struct MsgPetExtraValInfo;
struct MsgPetInfo;
struct MsgPetTrainInfo;
struct MsgRuneDataInfo;
}  // namespace MSG

namespace wm {

struct NpcPetAddValueConfig;

/// All that one stat is made of, for a pet without a `MsgPetInfo` or a preview that changes something.
struct PetStatInputs {
    ePetType petType = ePetType::ePT_Normal;
    std::uint32_t petCfgId = 0;
    std::uint32_t level = 0;
    std::uint32_t degree = 0;
    std::uint32_t star = 0;
    std::uint32_t subStar = 0;
    std::uint32_t individualVal = 0;
    std::uint32_t effortVal = 0;
    std::uint32_t charactersticType = 0;
    List<Ref<MSG::MsgRuneDataInfo>> runeDataList;
    List<std::uint32_t> degreeItemIdList;
    Ref<MSG::MsgPetTrainInfo> petTrainInfo;
    std::uint32_t intimacyLv = 0;
    std::uint32_t intimacyValue = 0;
    List<Ref<MSG::MsgPetExtraValInfo>> petExtraVal;
    List<Ref<MSG::MsgPetExtraAttrSystem>> petExtraAttrSystem;
};

/// A pet's stats and fight power. They must match the server's to the last point, so every term is computed
/// in single precision, in the order written, and truncated on its own. An unknown species has stats of 0,
/// and so has a record that lacks the per-stat lists, as an egg's does.
class PetMath {
public:
    static std::uint32_t GetPetFightPower(const Ref<MSG::MsgPetInfo>& pet,
                                          const NpcPetAddValueConfig* bonus = nullptr);
    static std::uint32_t GetFightPowerPyPetList(const List<Ref<MSG::MsgPetInfo>>& pets);

    static std::uint32_t GetAttrValue(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet);
    static std::uint32_t GetPetAttrValueNoRuneAdd(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet);
    static std::uint32_t GetPetAttrRuneAddValue(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet);

    /// Here the runes scale the base stat of the normal form, even for a shiny pet.
    static std::uint32_t GetAttrValue(ePetValueType stat, const PetStatInputs& inputs);
    static std::uint32_t GetPetAttrValueNoRuneAdd(ePetValueType stat, const PetStatInputs& inputs);

    /// The part of a stat that the level gives.
    static std::uint32_t getFightValueFuncValue(ePetValueType stat, std::uint32_t speciesValue,
                                                std::uint32_t level, std::uint32_t individualValue,
                                                std::uint32_t effortValue);

    /// For previews: levels up `copiedInfo`, which must be a copy, as far as the player's level allows.
    static Ref<MSG::MsgPetInfo> AddExp(const Ref<MSG::MsgPetInfo>& copiedInfo, int addExp);
    static Ref<MSG::MsgPetInfo> AddExp(const Ref<MSG::MsgPetInfo>& copiedInfo, int addExp,
                                       std::uint32_t levelCap);
};

}  // namespace wm
