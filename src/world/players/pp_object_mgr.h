#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/tracked.h"

namespace MSG {
struct LeaveSync;
struct MsgPPObjectChangeFollowPetSync;
struct ProxyPlayerObject;
struct ProxyPlayerObjectSync;
}  // namespace MSG

namespace wm {

/// Brings other players into the world one at a time, the nearest first, since dressing a model is costly.
class PPObjectMgr : public Tracked {
public:
    /// The least time between two of them, in seconds.
    static constexpr float CREATE_PP_OBJECT_INTERVAL = 1.4F;

    void Init();
    void Release();
    void Run();

    /// Forgets everyone, but leaves their objects to the registry.
    void Clear();

private:
    void OnProxyPlayerObjectSync(Ref<MSG::ProxyPlayerObjectSync> sync);
    void onChangeFollowPet(Ref<MSG::MsgPPObjectChangeFollowPetSync> sync);
    void OnLeaveSync(Ref<MSG::LeaveSync> sync);
    Ref<MSG::ProxyPlayerObject> NearestWaiting(Vec3 position) const;
    void Create(const Ref<MSG::ProxyPlayerObject>& info);

    /// Both by object id: those who wait, in order of arrival, and those who are in the world.
    OrderedMap<std::uint32_t, Ref<MSG::ProxyPlayerObject>> ppObjMsgList;
    OrderedMap<std::uint32_t, Ref<MSG::ProxyPlayerObject>> proxyPlayerObjDict;
    double lastCreatePPObjTime = 0;
};

}  // namespace wm
