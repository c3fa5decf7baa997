#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgBerrySoftSoilInfoSync;
}

namespace wm {

class Node;

/// The tree of a plot from flowering on, with the anchors that flowers and berries hang on.
class BerryTreeObject {
public:
    static constexpr int kAnchorCount = 6;

    explicit BerryTreeObject(Handle<Node> soil);

    /// That many anchors, picked at random and kept in their order.
    List<Handle<Node>> GetRandomFollowerPosGO(int count) const;
    List<Handle<Node>> GetRandomBerryPosGO(int count) const;

    void Release();

private:
    Handle<Node> berryFieldGO;
    Handle<Node> treeGO;
    List<Handle<Node>> flowerGOList;
    List<Handle<Node>> berryGOList;
};

/// The models that show how far the plant of one plot has grown, rebuilt from scratch on each growth state.
class BerryPlantStageObject {
public:
    explicit BerryPlantStageObject(Handle<Node> plot) : parentGO(std::move(plot)) {}

    void Refresh(const Ref<MSG::MsgBerrySoftSoilInfoSync>& state);

    /// Every model goes back to the pool.
    void Release();

    /// From the berry pool, surviving scene loads; under the parent at its origin.
    static Handle<Node> SpawnBerrySceneNode(std::string_view modelName, const Handle<Node>& parent);

    const Handle<Node>& GetSoil() const { return berryFieldGO; }
    int GetBerryCount() const { return berryGOList.Count(); }

private:
    void HangBerries(std::uint32_t berryCfgId);

    Handle<Node> parentGO;
    Handle<Node> berryFieldGO;
    Handle<Node> berrySproutingGO;
    Handle<Node> berryGrowingGO;
    Ref<BerryTreeObject> berryTreeObject;
    List<Handle<Node>> flowerGOList;
    List<Handle<Node>> berryGOList;
};

}  // namespace wm
