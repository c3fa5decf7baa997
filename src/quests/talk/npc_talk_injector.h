#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

class INpcTalkInjector;
class NpcObject;

/// What an entry means belongs to the injector that offered it.
struct TalkItemParam {
    std::uint32_t param1 = 0;
    std::uint32_t param2 = 0;
    std::uint32_t param3 = 0;
};

/// An entry that an injector offers in an NPC's talk.
struct NpcTalkItem {
    Ref<TalkItemParam> itemParam = MakeRef<TalkItemParam>();
    INpcTalkInjector* talkInjector = nullptr;
};

/// Adds entries to NPC talks. While one offers an entry for an NPC, talking to it carries the entry out.
class INpcTalkInjector {
public:
    virtual ~INpcTalkInjector() = default;

    /// In the injector's own order; empty for none.
    virtual List<Ref<NpcTalkItem>> GetNpcTalkItems(std::uint32_t npcObjectId) = 0;
    virtual void OnItemSelected(const Ref<NpcObject>& npcObject, const Ref<TalkItemParam>& itemParam) = 0;
};

}  // namespace wm
