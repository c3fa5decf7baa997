#pragma once

#include <string_view>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "world/game_stage.h"

namespace wm {

class Node;
struct PetConfig;
struct SceneConfig;

/// Reuses the models that come and go as the player walks. Spawning an unknown model throws.
class SceneObjectPool : public Singleton<SceneObjectPool>, public IGameModule {
public:
    /// Begins the name of an instance while it is in use.
    static constexpr std::string_view POOL_OBJECT_PREFIX = "pool_object_";

    void Init() override;
    void Release() override;

    Handle<Node> SpawnNpc(std::string_view modelName);
    Handle<Node> SpawnDropItem(std::string_view modelName);
    Handle<Node> SpawnBerryItem(std::string_view modelName);
    Handle<Node> SpawnPet(const PetConfig& species);

    /// With the pooled models that are attached to it.
    void DespawnNPC(Handle<Node> model);
    void DespawnDropItem(Handle<Node> model);
    void DespawnBerryItem(Handle<Node> model);
    void DespawnPet(Handle<Node> model);

private:
    void OnSwitchGameStagePreSuccessAction(eGameStage current, eGameStage previous);
    void WarmNpcPool(const Ref<SceneConfig>& scene);

    Ref<SceneConfig> curSceneCfg;
};

}  // namespace wm
