#pragma once

#include "world/players/player_base_object.h"

namespace MSG {
struct MsgPPObjectFollowPetInfo;
struct ProxyPlayerObject;
}  // namespace MSG

namespace wm {

/// Another player in the world.
class ProxyPlayerObject : public PlayerBaseObject {
public:
    explicit ProxyPlayerObject(const Ref<MSG::ProxyPlayerObject>& info);

    const Ref<MSG::ProxyPlayerObject>& GetProxyPlayerInfo() const { return proxyPlayerInfo; }

    /// Empty for no pet. It shows with the next `CreateFollowPet`.
    void SetFollowPetInfo(Ref<MSG::MsgPPObjectFollowPetInfo> petInfo);

    /// Only while the settings leave room for one more pet.
    void CreateFollowPet() override;
    void CreateFollowPetImpl() override;

private:
    Ref<MSG::ProxyPlayerObject> proxyPlayerInfo;
};

}  // namespace wm
