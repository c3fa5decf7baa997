#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace MSG {
struct MsgPetDegreeQuickWearItemRes;
struct MsgPetDegreeUpRes;
struct MsgPetDegreeWearItemRes;
}  // namespace MSG

namespace wm {

/// Raises the degree replies for the degree page; the pet's changes come with its sync. A reply that does not
/// decode is raised empty, and the compose reply then not at all.
class PetDegreeMgr : public Singleton<PetDegreeMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    Event<Ref<MSG::MsgPetDegreeWearItemRes>> OnWearItemAction;
    Event<Ref<MSG::MsgPetDegreeQuickWearItemRes>> OnQuickWearItemAction;
    Event<Ref<MSG::MsgPetDegreeUpRes>> OnDegreeUpAction;
    Event<std::uint32_t> OnCompositeItemAciton;
};

}  // namespace wm
