#include "world/areas/grass_mgr.h"

#include "core/polygon.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(GrassMgr);

namespace {

constexpr std::string_view kTuftTag = "GrassTuft";
constexpr float kReach = 1;

void PlayOn(const Handle<Node>& tuft, std::string_view clip) {
    if (tuft) {
        tuft->Get<Animation>()->Play(clip);
    }
}

}  // namespace

void GrassMgr::Init() {
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &GrassMgr::OnStartSwitchGameStageAction);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &GrassMgr::OnSwitchGameStageSuccessAction);
    WalkMgr::Instance().OnWalkPostionAction.Add(this, &GrassMgr::OnPlayerWalkPosition);
}

void GrassMgr::Release() {
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    WalkMgr::Instance().OnWalkPostionAction.RemoveAll(this);
}

void GrassMgr::OnStartSwitchGameStageAction(eGameStage, eGameStage) {
    xGOList.clear();
    lastInteracted = nullptr;
}

void GrassMgr::OnSwitchGameStageSuccessAction(eGameStage current, eGameStage last) {
    if (current != eGameStage::eGS_Main) {
        return;
    }
    OnStartSwitchGameStageAction(current, last);
    for (const Handle<Node>& root : SceneManager::Roots()) {
        root->Visit([this](Node& node) {
            if (node.Tag() == kTuftTag) {
                xGOList.push_back({&node, GroundPoint(node.Position())});
            }
        });
    }
    xGOList.Sort([](const Tuft& a, const Tuft& b) { return a.place.x < b.place.x; });
}

void GrassMgr::OnPlayerWalkPosition(Vec3 position) {
    const Handle<Node> found = GetInteractSceneNodes(position, kReach);
    if (found != lastInteracted) {
        PlayOn(found, "Open");
        PlayOn(std::exchange(lastInteracted, found), "Close");
    }
}

Handle<Node> GrassMgr::GetInteractSceneNodes(Vec3 position, float radius) const {
    const auto& tufts = xGOList.Items();
    auto tuft =
        std::ranges::lower_bound(tufts, position.x - radius, {}, [](const Tuft& one) { return one.place.x; });
    Handle<Node> nearest;
    float least = radius;
    for (; tuft != tufts.end() && tuft->place.x <= position.x + radius; ++tuft) {
        const float distance = glm::distance(tuft->place, GroundPoint(position));
        if (distance <= least) {
            nearest = tuft->node;
            least = distance;
        }
    }
    return nearest;
}

}  // namespace wm
