#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "pets/pet_container_pos.h"
#include "pets/pet_enums.h"

namespace MSG {
struct MsgPetTrainBreakRes;
struct MsgPetTrainItemChangeRes;
struct MsgPetTrainPetExchangeItemRes;
struct MsgPetTrainUpLvRes;
}  // namespace MSG

namespace wm {

/// Sends the training requests and raises their replies; the changed pet comes with the pet syncs. A reply
/// that does not decode is raised empty.
class PetTrainMgr : public Singleton<PetTrainMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void UpLv(ePetContainerType container, std::uint32_t petIndex, ePetValueType stat, std::uint32_t itemId,
              std::uint32_t count);
    void Break(ePetContainerType container, std::uint32_t petIndex);
    void ConvertSandbag(std::uint32_t srcItemId, std::uint32_t targetItemId, std::uint32_t count);

    /// The stat's stage name: coloured by the degree, with "+n" for a sub-degree.
    static std::string GetTrainName(ePetValueType stat, std::uint32_t degree, std::uint32_t subDegree);

    Event<Ref<MSG::MsgPetTrainUpLvRes>> OnTrainLvUpAction;
    Event<Ref<MSG::MsgPetTrainBreakRes>> OnTrainBreakAction;
    Event<Ref<MSG::MsgPetTrainItemChangeRes>> OnTrainItemChangeAction;
    Event<Ref<MSG::MsgPetTrainPetExchangeItemRes>> OnTrainPetExchangeItemAction;
};

}  // namespace wm
