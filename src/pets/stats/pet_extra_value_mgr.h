#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"

namespace MSG {
struct MsgPetExtraAttrSystem;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

enum class ePetExtraEventType : int { ePEET_AddRatio = 0, ePEET_AddValue = 1, ePEET_CNT = 2 };

class IPetExtraAddValueEvent {
public:
    virtual ~IPetExtraAddValueEvent() = default;

    /// A ratio or a flat value, by the kind under which it is registered.
    virtual float GetPetExtraAddValue(const Ref<MSG::MsgPetInfo>& pet, ePetValueType stat) = 0;
};

class IPetExtraAttrSystemEvent {
public:
    virtual ~IPetExtraAttrSystemEvent() = default;

    /// Empty when the system has nothing for this pet.
    virtual Ref<MSG::MsgPetExtraAttrSystem> GetPetExtraAttrSystemEvent(const Ref<MSG::MsgPetInfo>& pet) = 0;
};

/// Collects the stat bonuses that the script library's features give a pet.
class PetExtraValueMgr : public Singleton<PetExtraValueMgr> {
public:
    void RegAddValueEvent(ePetExtraEventType kind, const Ref<IPetExtraAddValueEvent>& provider);
    void UnRegAddValueEvent(ePetExtraEventType kind, const Ref<IPetExtraAddValueEvent>& provider);

    /// A type keeps its first provider.
    void RegAttrSystemEvent(std::uint32_t type, const Ref<IPetExtraAttrSystemEvent>& provider);
    void UnRegAttrSystemEvent(std::uint32_t type);

    /// Rebuilds the record's `petExtraVal` and `petExtraAttrSystem`. Those of an egg stay empty.
    void FillPetExtraVal(const Ref<MSG::MsgPetInfo>& pet) const;

private:
    float SumOf(ePetExtraEventType kind, const Ref<MSG::MsgPetInfo>& pet, ePetValueType stat) const;

    OrderedMap<ePetExtraEventType, List<Ref<IPetExtraAddValueEvent>>> petExraAddValueEvtDict;
    OrderedMap<std::uint32_t, Ref<IPetExtraAttrSystemEvent>> petExtraAttrSystemEvtDict;
};

}  // namespace wm
