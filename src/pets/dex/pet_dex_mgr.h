#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetDexInfo;
struct MsgPetDexSync;
}  // namespace MSG

namespace wm {

/// The species that the player has met, and which of them were caught.
class PetDexMgr : public Singleton<PetDexMgr>, public IGameModule {
public:
    using Records = OrderedMap<std::uint32_t, Ref<MSG::MsgPetDexInfo>>;

    void Init() override;
    void Release() override;

    /// Empty for a species never met.
    Ref<MSG::MsgPetDexInfo> GetPetDexInfo(std::uint32_t speciesId) const;

    /// Caught, not merely met.
    bool IsHave(std::uint32_t speciesId) const;
    const Records& GetPetDexDict() const { return petDexDict; }
    int GetPetDexCnt() const { return petDexDict.Count(); }
    int GetCatchedPetDexCnt() const;

    /// Counts those that were only met, too.
    int GetCatchedPetDexShinyCnt() const;

    Event<> OnPetDexUpdateAction;

private:
    void OnPetDexSync(Ref<MSG::MsgPetDexSync> sync);
    void onDisconnectAction() { petDexDict = {}; }

    Records petDexDict;
};

}  // namespace wm
