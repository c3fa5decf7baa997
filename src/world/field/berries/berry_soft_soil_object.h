#pragma once

#include "engine/scene/component.h"
#include "world/field/berries/berry_plant_stage_object.h"
#include "world/objects/scene_object.h"

namespace wm {

struct BerrySoftSoilConfig;

/// What a plot's node knows of its row.
class BerrySoftSoilConfigInfo : public Component {
public:
    static constexpr float kDefaultTriggerRange = 1.3F;

    void Awake() override;

    /// Nothing for no row.
    void FillDataWithCfg(const Ref<BerrySoftSoilConfig>& row);
    bool IsInTriggerRange(Vec3 playerPosition) const;

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    float TriggerRange = kDefaultTriggerRange;
    Vec3 initPos;
};

/// A berry plot in the world. It shows nothing until its first growth state.
class BerrySoftSoilObject : public SceneObject {
public:
    BerrySoftSoilObject(std::uint32_t objectId, Ref<BerrySoftSoilConfig> row, Vec3 position);

    void Run() override {}
    void Release() override;

    void SetBerrySoftSoilObject(Ref<MSG::MsgBerrySoftSoilInfoSync> state);

    const Ref<BerrySoftSoilConfig>& GetBerrySoftSoilConfig() const { return berrySoftSoilCfg; }
    const Handle<BerrySoftSoilConfigInfo>& GetBerrySoftSoilCfgInfo() const { return berrySoftSoilConfigInfo; }

    /// Empty before the first.
    const Ref<MSG::MsgBerrySoftSoilInfoSync>& GetBerrySoftSoilInfo() const { return berrySoftSoilInfoSync; }
    const BerryPlantStageObject& GetStageObject() const { return berryPlantStageObj; }

private:
    Ref<BerrySoftSoilConfig> berrySoftSoilCfg;
    Handle<BerrySoftSoilConfigInfo> berrySoftSoilConfigInfo;
    BerryPlantStageObject berryPlantStageObj;
    Ref<MSG::MsgBerrySoftSoilInfoSync> berrySoftSoilInfoSync;
};

}  // namespace wm
