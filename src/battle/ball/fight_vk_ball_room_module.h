#pragma once

#include "battle/room/fight_room_module.h"
#include "engine/base/list.h"
#include "engine/base/math.h"

namespace wm {

class VKBallInfo;

/// The capture balls of a battle. A ball is thrown at once from the item list, or flicked by hand once a
/// script has made it the ball being thrown.
class FightVKBallRoomModule : public IFightRoomModule {
public:
    using IFightRoomModule::IFightRoomModule;

    void Init() override;
    /// The balls that are left go with the battle's scene.
    void Release() override;

    /// Sends a great throw. Its show comes with the server's result.
    void StartUseBallCatch(std::uint32_t itemId);

    /// None when the item's ball model cannot be had.
    Ref<VKBallInfo> CreateVKBallInfo(std::uint32_t itemId, bool isSpriteTips);
    void RemoveVKBallInfo(Ref<VKBallInfo> ball);

    /// The ball being thrown, which drags move.
    Ref<VKBallInfo> GetVKBallInfo() const { return throwBallInfo; }
    void SetThrowBallInfo(Ref<VKBallInfo> ball) { throwBallInfo = std::move(ball); }

    /// Also brings back the camera, and whoever made way for the throw.
    void RemoveThrowBallInfo();

private:
    void OnDragStart(Vec3 position);
    void OnDragging(Vec3 position, float deltaX, float deltaY);
    void OnDragEnd(Vec3 position);

    List<Ref<VKBallInfo>> vkBallInfoList;
    Ref<VKBallInfo> throwBallInfo;
};

}  // namespace wm
