#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgProxyPlayerInfoRes;
}

namespace wm {

class Button;
class PlayerInfoContainer;
class ProxyPlayerObject;
class SceneObject;

enum class eProxyPlayerButtonType : int { ePPBT_ShowInfo = 0, ePPBT_AddFriend = 1, ePPBT_Fight = 2 };

/// The panel beside another player whom the player has walked up to: his card, a friend request, a duel.
class ProxyPlayerHeadUI : public TBaseUI<ProxyPlayerHeadUI> {
public:
    static constexpr float kButtonStep = 150;
    static constexpr float kFirstButtonX = -200;

    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;

private:
    void OnProxyPlayerSelectedAction(Ref<ProxyPlayerObject> player);
    void OnRemoveObjectAction(Ref<SceneObject> object);
    void OnSystemFunctionUpdateAction();
    void ShowInfo();
    void AddFriend();
    void Fight();

    Ref<ProxyPlayerObject> proxyPlayerObject;
    OrderedMap<eProxyPlayerButtonType, Handle<Button>> ppButtonDict;
};

/// Another player's card, opened by every answer to a request for his details.
class ProxyPlayerNewInfoUI : public TBaseUI<ProxyPlayerNewInfoUI> {
public:
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void OnProxyPlayerInfoResAction(Ref<MSG::MsgProxyPlayerInfoRes> reply);
    void AddFriend();
    void AddBlackList();
    void Fight();
    void PrivateChat();
    bool IsFriend() const;

    std::unique_ptr<PlayerInfoContainer> playerInfoContainer;
    Ref<MSG::MsgProxyPlayerInfoRes> msgRes;
    Handle<Button> deleteFriendBtn;
};

}  // namespace wm
