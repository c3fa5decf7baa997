#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class FriendCultivationMiddleContainer;
class FriendInteractLeftContainer;
class FriendInteractRightContainer;

/// Cultivating pets with a friend: the own side, the shared view with the egg and the partner's side.
class FriendCultivationUI : public TBaseUI<FriendCultivationUI> {
public:
    void SetLeftTrainPet(std::uint32_t petCfgId);
    void SetAddExpLeftPet(int value);

protected:
    void InitLocalLanguage() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<FriendInteractLeftContainer> leftContainer;
    Ref<FriendCultivationMiddleContainer> middleContainer;
    Ref<FriendInteractRightContainer> rightContainer;
};

}  // namespace wm
