#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "world/preview/model_base_preview.h"

namespace wm {

class Animator;
class Node;
struct RuneTowerNpcConfig;

/// The keeper standing in the tower scene. It belongs to no scene object list, and outlives the battle
/// scene's load, hidden.
class RuneTowerNpcObject : public Tracked {
public:
    explicit RuneTowerNpcObject(Ref<RuneTowerNpcConfig> row);

    void Release();

    const Ref<RuneTowerNpcConfig>& GetTowerNpcConfig() const { return towerNpcCfg; }
    /// About the vertical axis only.
    void FaceTo(Vec3 point);
    void SetVisible(bool visible);
    Vec3 GetPosition() const;
    /// A talk that starts plays the talk clip once.
    void SetTalk(bool isTalk);

    static constexpr Vec3 kStandPosition{0, 0, -1.2F};

private:
    Ref<RuneTowerNpcConfig> towerNpcCfg;
    Handle<Node> sceneNode;
    Handle<Animator> animator;
    TaskHandle talkEnd;
};

/// A keeper's whole figure, turned to the camera, by its row id.
class RuneTowerNpcModelPreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;
    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;
};

}  // namespace wm
