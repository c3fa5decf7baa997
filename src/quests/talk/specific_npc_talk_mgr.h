#pragma once

#include <typeindex>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgNpcTalkRes;
}  // namespace MSG

namespace wm {

class ISpecificNpcTalk;
class NpcObject;

/// The NPCs whose talk is a flow of their own: the hatch, egg and fossil NPCs. Owned by the talk module.
class SpecificNpcTalkMgr {
public:
    /// The handlers, in the order in which they are asked.
    SpecificNpcTalkMgr();

    void Init();
    void Release();

    /// Some handler serves an NPC.
    bool IsHandling() const;

    /// An entry of a talk injector goes first; then the first handler that knows the NPC. False when the talk
    /// window is to have the talk.
    bool CheckAndHandleSpecficNpc(const Ref<NpcObject>& npc, const MSG::MsgNpcTalkRes& talk);

    /// Empty when there is none of that class.
    template <class T>
    Ref<T> GetHandler() const {
        return specificNpcTalkDict.Get(typeid(T)).template As<T>();
    }

private:
    template <class T>
    void Add() {
        specificNpcTalkDict.Set(typeid(T), MakeRef<T>());
    }

    OrderedMap<std::type_index, Ref<ISpecificNpcTalk>> specificNpcTalkDict;
};

}  // namespace wm
