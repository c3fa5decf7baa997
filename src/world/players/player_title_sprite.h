#pragma once

#include "engine/base/handle.h"
#include "world/players/player_title_type.h"

namespace wm {

class Sprite;

/// How a worn title is drawn, over the head in the world and on the player card.
namespace PlayerTitleSprite {

/// 1 to 10 and 101 to 107; any other number is no title.
bool IsTitle(ePlayerTitleType title);

/// Puts a title's badge on `sprite` at nine tenths of its natural size and shows it; false, untouched, for
/// no title.
bool Show(Handle<Sprite> sprite, ePlayerTitleType title);

}  // namespace PlayerTitleSprite

}  // namespace wm
