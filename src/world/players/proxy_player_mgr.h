#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "core/time_mgr.h"
#include "engine/base/event.h"
#include "world/players/pp_object_mgr.h"

namespace MSG {
struct MsgProxyPlayerInfoRes;
}

namespace wm {

class ProxyPlayerObject;
class SceneObject;

/// On which server a player is looked for.
enum class eProxyPlayerType : int { Normal = 1, CrossServer };

/// The other players: their presence, touching one, and their details for the windows that show them.
class ProxyPlayerMgr : public Singleton<ProxyPlayerMgr>, public IGameModule, public ITimeModule {
public:
    static constexpr int PROXYPLAYER_INFO_CACHED_SECONDS = 30;

    void Init() override;
    void Release() override;
    void Run() override { ppObjMgr.Run(); }
    void OnTimeEvent(eTimeEventType eTET) override;

    /// Raises `OnProxyPlayerInfoResAction`: at once for details that were fetched lately.
    void ProxyPlayerInfoReq(std::uint64_t dbid, eProxyPlayerType reqType = eProxyPlayerType::Normal);

    /// How many other players are followed by a pet.
    int GetFollowPetCount() const;
    void EnableFollowPet(bool enable);

    Event<Ref<MSG::MsgProxyPlayerInfoRes>> OnProxyPlayerInfoResAction;

    /// The own player has reached the one who was touched.
    Event<Ref<ProxyPlayerObject>> OnProxyPlayerSelectedAction;

private:
    struct ProxyPlayerCachedInfo {
        double startTime = 0;
        Ref<MSG::MsgProxyPlayerInfoRes> msgProxyPlayerInfo;
    };

    void OnDisConnecAction();
    void onProxyPlayerInfoRes(Ref<MSG::MsgProxyPlayerInfoRes> reply);
    void OnSelectedTargetAction(Ref<SceneObject> sceneObj, Vec3 hitPos);
    void onWalkFinishedAction(bool isFinished, bool fromClick);
    bool IsProxyPlayerInRange() const;
    void ClearTarget() { targetObject = nullptr; }

    PPObjectMgr ppObjMgr;
    OrderedMap<std::uint64_t, ProxyPlayerCachedInfo> proxyPlayerInfoDict;

    /// The touched player, while the own player walks there.
    Ref<ProxyPlayerObject> targetObject;
};

}  // namespace wm
