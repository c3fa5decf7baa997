#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class FriendTrainLeftContainer;
class FriendTrainMiddleContainer;
class FriendInteractRightContainer;

/// Training pets with a friend: the own side, the shared view and the partner's side.
class FriendTrainUI : public TBaseUI<FriendTrainUI> {
public:
    /// What an item adds to the own pet's experience, shown over its dex icon.
    static constexpr int kItemExp = 6666;

    void SetLeftTrainPet(std::uint32_t petCfgId);
    void SetAddExpLeftPet(int value);

protected:
    void InitLocalLanguage() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<FriendTrainLeftContainer> leftContainer;
    Ref<FriendTrainMiddleContainer> middleContainer;
    Ref<FriendInteractRightContainer> rightContainer;
};

}  // namespace wm
