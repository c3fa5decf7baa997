#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"

namespace wm {

enum class eWalkFlyType : std::uint32_t {
    eWFT_Quest = 1,  ///< The parameters are the quest and its scene.
    eWFT_Egg,
};

/// Flights to a scene on another world map. The server carries them out, with a scene change.
class WalkFlyMgr : public Singleton<WalkFlyMgr> {
public:
    static constexpr int kEggSceneId = 302;

    /// Asks `question` first, unless it is empty. False when the flight is not allowed.
    bool WalkFly(std::string question, eWalkFlyType flyType, std::uint32_t param1 = 0,
                 std::uint32_t param2 = 0, std::uint32_t param3 = 0);
    bool IsCanFly(eWalkFlyType flyType, std::uint32_t param1 = 0, std::uint32_t param2 = 0,
                  std::uint32_t param3 = 0) const;
};

}  // namespace wm
