#pragma once

#include <cstdint>
#include <string>

#include "world/objects/scene_object.h"

namespace MSG {
struct MsgScenePetObject;
}  // namespace MSG

namespace wm {

struct PetConfig;
struct ScenePetConfig;

/// A pet standing in the world in its rest pose, where and as the server placed it.
class ScenePetObject : public SceneObject {
public:
    /// The reach when the row gives none.
    static constexpr float kDefaultTalkRange = 1.8F;

    /// A reach not above this is none.
    static constexpr float kNoTalkRange = 0.1F;

    /// Only `SceneObjectMgr` makes them.
    ScenePetObject(std::uint32_t objId, eSceneNodeType eGOT, Ref<MSG::MsgScenePetObject> msgScenePetObj);

    void Release() override;

    float GetTalkRange() const;
    const std::string& GetTalk() const;

    /// True without a row.
    bool IsRotation() const;
    void ResetRotation();

    /// Empty when the species is unknown.
    const Ref<PetConfig>& GetPetConfig() const { return petConfig; }

    /// Never empty: a row of defaults stands in for a missing one.
    Ref<ScenePetConfig> GetScenePetConfig() const;
    const Ref<MSG::MsgScenePetObject>& GetMsgScenePetObject() const { return msgScenePetObj; }

    /// The species of a record, which travels as a float; 0 for one that is no id.
    static int SpeciesIdOf(float petCfgId);

private:
    void BuildModel();
    void AddCollider();

    Ref<ScenePetConfig> scenePetCfg;
    Ref<PetConfig> petConfig;
    Ref<MSG::MsgScenePetObject> msgScenePetObj;
};

}  // namespace wm
