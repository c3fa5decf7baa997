#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class FriendTogetherWidget;

/// Cultivating pets with a friend.
class FriendCultivationUI : public TBaseUI<FriendCultivationUI> {
protected:
    void InitLocalLanguage() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<FriendTogetherWidget> together;
};

}  // namespace wm
