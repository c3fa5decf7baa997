#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/polygon.h"
#include "engine/base/list.h"
#include "engine/scene/component.h"
#include "world/npc/npc_rect.h"

namespace wm {

struct NpcInTheWayConfig;

/// An NPC that stands in the player's way until a condition is met.
class NpcInTheWay : public Component {
public:
    void Start() override;

    /// Nothing for no row.
    void FillDataWithCfg(const Ref<NpcInTheWayConfig>& row);
    bool IsInCheckRect(Vec3 playerPos) const;
    std::array<Vec3, 4> GetCheckRect();

    NpcRect checkRect{0, 0, 5, 5};
    float checkRectRotationY = 0;
    Vec3 returnPos;
    std::uint32_t lv = 0;
    std::uint32_t accptedQuestId = 0;
    std::uint32_t unfinishedQuestId = 0;
    std::uint32_t ownItemId = 0;
    List<std::uint32_t> gymDefeatedNpc;
    List<std::string> actualTalkContent;
    Vec3 initPos;
    std::optional<Polygon> retctPloygon2;

private:
    void BuildPolygon();
};

}  // namespace wm
