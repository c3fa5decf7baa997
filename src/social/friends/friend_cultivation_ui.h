#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class FriendTogetherWidget;
class InteractEggInfoContainer;

/// Cultivating pets with a friend.
class FriendCultivationUI : public TBaseUI<FriendCultivationUI> {
protected:
    void InitLocalLanguage() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<FriendTogetherWidget> together;
    Ref<InteractEggInfoContainer> egg;
};

}  // namespace wm
