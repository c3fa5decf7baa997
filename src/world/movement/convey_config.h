#pragma once

#include <cstdint>
#include <optional>

#include "config/config_mgr_template.h"

namespace wm {

/// A place that carries the player to another scene, or to another spot of its own.
struct ConveyConfig : ConfigBase {
    /// Standing this near to the centre counts as entering.
    static constexpr float kCenterReach = 0.5F;

    void LoadByLine() override;

    /// Whether a step towards `target`, which left the player at `position`, enters it.
    bool IsEntered(Vec3 target, Vec3 position) const;

    int ID = 0;
    int SceneId = 0;
    int ToScene = 0;
    Vec3 ToPosition;

    /// Where a player who is sent away walks back to.
    Vec3 BackPosition;

    /// What the auto walk heads for.
    Vec3 CenterPosition;

    /// In (x, z). Without one, only the centre can be entered.
    std::optional<Rect> ConveyRect;
};

using ConveyConfigMgr = ConfigMgrTemplate<int, ConveyConfig>;

/// A group of scenes that conveyances join.
struct LargeAreaConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "LargeAreaId"; }
    void LoadByLine() override;

    std::uint32_t LargeAreaId = 0;
    List<std::uint32_t> SceneId;
};

class LargeAreaConfigMgr : public Singleton<LargeAreaConfigMgr>,
                           public ConfigTable<std::uint32_t, LargeAreaConfig> {
public:
    /// The first area that lists the scene, or empty.
    Ref<LargeAreaConfig> GetCfgBySceneId(std::uint32_t sceneId) const;
};

/// The point at which the player leaves one large area for another.
struct LargeAreaConveyConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t FromLargeAreaId = 0;
    std::uint32_t ToLargeAreaId = 0;
    std::uint32_t SceneId = 0;
    Vec3 Position;
};

class LargeAreaConveyConfigMgr : public Singleton<LargeAreaConveyConfigMgr>,
                                 public ConfigTable<std::uint32_t, LargeAreaConveyConfig> {
public:
    Ref<LargeAreaConveyConfig> GetCfgByFromAndToLargeAreaId(std::uint32_t from, std::uint32_t to) const;

    /// The rows that leave the area.
    List<Ref<LargeAreaConveyConfig>> GetAllLargeAreaConveyCfg(std::uint32_t largeAreaId) const;
};

}  // namespace wm
