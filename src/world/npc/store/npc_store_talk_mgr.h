#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgNpcStoreTalkSync;
}

namespace wm {

enum class eNpcStoreTalkType : std::uint32_t { eNSTT_None, eNSTT_Stylish, eNSTT_Item };

/// Which store NPCs the player has talked to, by kind of store, as the server last said. Some goods of other
/// stores are offered only after that talk.
class NpcStoreTalkMgr : public Singleton<NpcStoreTalkMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    bool IsNpcTalked(eNpcStoreTalkType talkType, std::uint32_t npcCfgId) const;

    Event<> OnInfoUpdateAction;

private:
    void onMsgSync(Ref<MSG::MsgNpcStoreTalkSync> sync);

    OrderedMap<std::uint32_t, List<std::uint32_t>> npcStoreTakeTypeIdDict;
};

}  // namespace wm
