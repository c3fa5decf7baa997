#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "pets/pet_enums.h"

namespace MSG {
struct MsgPetIntimacyLockAttrRes;
struct MsgPetIntimacyUpLvRes;
struct MsgPetIntimacyWashRes;
}  // namespace MSG

namespace wm {

/// The intimacy requests of a pet at a position, and their replies as events. What changed comes with the
/// pet's sync; a reply that does not decode is not raised.
class PetIntimacyMgr : public Singleton<PetIntimacyMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void Wash(ePetContainerType container, std::uint32_t petIndex);
    void UpLv(ePetContainerType container, std::uint32_t petIndex);
    void LockAttr(ePetContainerType container, std::uint32_t petIndex, ePetValueType attrType, bool isLock);

    Event<Ref<MSG::MsgPetIntimacyLockAttrRes>> OnLockAttrAction;
    Event<Ref<MSG::MsgPetIntimacyUpLvRes>> OnUpLvAction;
    Event<Ref<MSG::MsgPetIntimacyWashRes>> OnWashAction;
};

}  // namespace wm
