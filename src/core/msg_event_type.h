#pragma once

#include <cstdint>

#include "engine/base/event.h"

namespace wm {

/// How well a capture ball was thrown.
enum class eVKBallHitType : int { ePBHT_Unknown, ePBHT_Missed, ePBHT_Nice, ePBHT_Greate, ePBHT_Perfect };

/// The in-app events, for features that talk without knowing each other. To broadcast one, call it.
namespace MsgEventType {

// Named for a battle's pets; nothing raises or hears them.
inline Event<int> FIGHT_PET_CHANGE_HP;
inline Event<int> FIGHT_PET_CHANGE_PP;

/// The own player's step count grew.
inline Event<std::uint32_t> PLAYER_WALK_ADDSTEP;

/// A panel of the pet window was shown or hidden.
inline Event<bool> PETNEWUI_BASERUNE_VISIBLE_STATE;
inline Event<bool> PETNEWUI_COMPUTER_VISIBLE_STATE;

inline Event<eVKBallHitType> THROW_BALL_HIT_TYPE;

}  // namespace MsgEventType

}  // namespace wm
