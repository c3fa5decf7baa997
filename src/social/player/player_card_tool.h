#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/handle.h"

namespace wm {

class Label;
class ProgressBar;
class Sprite;

/// What the HUD head and the player card draw alike.
namespace PlayerCardTool {

/// One digit below VIP 10, with the second sprite emptied; two from 10 on.
void ShowVipDigits(Handle<Sprite> first, Handle<Sprite> second, std::uint32_t vip);

/// The own player's experience towards the next level, "MAX" at the top. A level row that asks for no
/// experience shows a full bar; a missing row leaves both as they are. `text` may be empty.
void ShowOwnExperience(Handle<ProgressBar> bar, Handle<Label> text);

/// The guild's name, or the not-in-a-guild text when it is empty; escaped for the label.
std::string GuildName(std::string_view name);

/// The own guild's name, which only the script library knows.
std::string OwnGuildName();

}  // namespace PlayerCardTool

}  // namespace wm
