#pragma once

#include "engine/scene/component.h"
#include "world/objects/scene_object.h"

namespace wm {

struct DropItemConfig;

/// What a drop's node knows of its row.
class DropItemConfigInfo : public Component {
public:
    void Awake() override;

    /// Nothing for no row.
    void FillDataWithCfg(const Ref<DropItemConfig>& row);
    bool IsInPickRange(Vec3 playerPosition) const;

    std::uint32_t ID = 0;
    std::uint32_t type = 0;
    float pickRange = 0;
    std::uint32_t itemId = 0;
    std::uint32_t itemNumber = 0;
    Vec3 initPos;
};

/// An item that lies in the world, waiting to be picked up.
class DropItemObject : public SceneObject {
public:
    DropItemObject(std::uint32_t objectId, Ref<DropItemConfig> row, Vec3 position);

    void Run() override {}
    void Release() override;

    const Ref<DropItemConfig>& GetDropItemConfig() const { return dropItemCfg; }
    const Handle<DropItemConfigInfo>& GetDropItemCfgInfo() const { return dropItemConfigInfo; }

private:
    Ref<DropItemConfig> dropItemCfg;
    Handle<DropItemConfigInfo> dropItemConfigInfo;
};

}  // namespace wm
