#pragma once

#include <cstdint>
#include <string_view>

#include "ui/framework/base_ui.h"

namespace wm {

class FriendValueBadge;
class Label;
class Sprite;

/// A card of a friend whose friend value rose: head, name, level and the value's badge. Whichever feature
/// reports the rise fills and shows it; a tap on the background dismisses it.
class UpFriendValueUI : public TBaseUI<UpFriendValueUI> {
public:
    void Refresh(std::uint32_t headId, std::uint32_t friendValue, std::string_view name, std::uint32_t lv);

protected:
    void OnInitUICtrl() override;

private:
    Handle<Sprite> headSprite;
    Ref<FriendValueBadge> friendValueBadge;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
};

}  // namespace wm
