#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/polygon.h"
#include "engine/scene/component.h"
#include "world/npc/npc_rect.h"

namespace wm {

struct NpcConfig;

/// What an NPC's model knows of its row: its ranges and its fight radar.
class NpcConfigInfo : public Component {
public:
    /// Nothing for no row.
    void FillDataWithCfg(const Ref<NpcConfig>& row);

    /// The rectangle, when there is one, replaces the circle. The edge counts as inside.
    bool IsInFightRadar(Vec3 playerPos) const;
    std::array<Vec3, 4> GetFightRadarRect() const;

    std::string npcName = "NpcName";
    float talkRange = 0;
    float range = 0.8F;
    float walkSpeed = 1;
    float walkRange = 4;
    float fightRadar = 0;
    float fightRadarRectRotationY = 0;
    NpcRect fightRadarRect{0, 0, 5, 5};
    Vec3 initPos;
    std::optional<Polygon> retctRadarPloygon2;

private:
    Vec3 CurrentPosition() const;
};

}  // namespace wm
