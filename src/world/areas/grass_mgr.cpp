/*
 * Finds the tuft nearest to the walking player and plays its opening and closing clips. On arrival
 * in the main stage the tagged nodes are gathered into two lists, one sorted by x and one by z.
 * Each reported walk position is searched for along both axes, the results are intersected, and
 * the nearest tuft within reach is compared with the previous one to decide what opens and what
 * closes. The start of a stage switch empties the sorted lists and the last result.
 */
#include "world/areas/grass_mgr.h"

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
constexpr float kSameSpot = 0.001F;
// Starting value for the best distance. It has to exceed real distances, so that the first tuft
// probed replaces it.
constexpr float kFarAway = 2147483648.0F;

// Candidates on either side of the closest tuft in one sorted order.
constexpr int kWindowBelow = 20;
constexpr int kWindowAbove = 19;

// Those at most `radius` beyond the position along the axis, within the window around the closest one found
// by bisection. Those before the position stay whatever their distance; the distance test removes them.
template <class Axis>
void SearchAxis(const List<Handle<Node>>& sorted, Axis axis, float at, float radius,
                List<Handle<Node>>& found) {
    found.clear();
    int low = 0;
    int high = sorted.Count() - 1;
    float best = kFarAway;
    int closest = 0;
    // The position seldom matches a tuft exactly, so the bisection remembers the closest one it
    // probes. For tufts at 1, 4 and 9 and a position of 5, it probes 4 (distance 1), then 9
    // (distance 4), and keeps 4.
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const float distance = axis(sorted[mid]) - at;
        if (std::abs(distance) < kSameSpot) {
            closest = mid;
            best = std::abs(distance);
            break;
        }
        if (std::abs(distance) < best) {
            best = std::abs(distance);
            closest = mid;
        }
        if (distance > 0) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    // If even the closest tuft on this axis is out of reach, none can be in range. An empty list
    // also ends here, because `best` is still `kFarAway`.
    if (radius < best) {
        return;
    }
    // Clamped to the list and at most 40 entries wide. With 100 tufts, a closest index of 50 gives
    // 30 to 69, and a closest index of 5 gives 0 to 24.
    for (int index = std::max(closest - kWindowBelow, 0);
         index <= std::min(closest + kWindowAbove, sorted.Count() - 1); ++index) {
        if (axis(sorted[index]) - at <= radius) {
            found.push_back(sorted[index]);
        }
    }
}

float WorldX(const Handle<Node>& node) {
    return node->Position().x;
}

float WorldZ(const Handle<Node>& node) {
    return node->Position().z;
}

}  // namespace

void GrassMgr::Init() {
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &GrassMgr::OnStartSwitchGameStageAction);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &GrassMgr::OnSwitchGameStageSuccessAction);
    WalkMgr::Instance().OnWalkPostionAction.Add(this, &GrassMgr::OnPlayerWalkPosition);
}

void GrassMgr::Release() {
    // Has to mirror `Init`: every event subscribed to there is dropped here.
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    WalkMgr::Instance().OnWalkPostionAction.RemoveAll(this);
}

void GrassMgr::OnStartSwitchGameStageAction(eGameStage, eGameStage) {
    // The last tuft is forgotten without playing its "Close" clip.
    lastInteractGOList.clear();
    xGOList.clear();
    zGOList.clear();
}

// Arrival empties the lists; the tufts of the scene just loaded fill them again.
void GrassMgr::OnSwitchGameStageSuccessAction(eGameStage current, eGameStage last) {
    // For other stages the lists stay as the start of the switch left them, empty, so a search
    // there finds nothing.
    if (current != eGameStage::eGS_Main) {
        return;
    }
    OnStartSwitchGameStageAction(current, last);
    FillTufts();
}

void GrassMgr::FillTufts() {
    for (const Handle<Node>& root : SceneManager::Roots()) {
        root->Visit([this](Node& node) {
            if (node.Tag() == kTuftTag) {
                xGOList.push_back(&node);
            }
        });
    }
    zGOList = xGOList;
    // The bisection depends on this order, which is set up once per arrival. A tuft that moves
    // along an axis afterwards could be missed.
    xGOList.Sort([](const Handle<Node>& a, const Handle<Node>& b) { return WorldX(a) < WorldX(b); });
    zGOList.Sort([](const Handle<Node>& a, const Handle<Node>& b) { return WorldZ(a) < WorldZ(b); });
}

void GrassMgr::OnPlayerWalkPosition(Vec3 position) {
    const List<Handle<Node>> found = GetInteractSceneNodes(position, kReach);
    // Moving from tuft A to tuft B opens B and then closes A. While the player stays in one tuft
    // it is in both lists, so neither clip starts again.
    for (const Handle<Node>& node : found) {
        if (!lastInteractGOList.Contains(node)) {
            OnEnterGrass(node);
        }
    }
    for (const Handle<Node>& node : lastInteractGOList) {
        if (!found.Contains(node)) {
            OnExitGrass(node);
        }
    }
    lastInteractGOList = found;
}

void GrassMgr::OnEnterGrass(const Handle<Node>& node) {
    if (node) {
        node->Get<Animation>()->Play("Open");
    }
}

void GrassMgr::OnExitGrass(const Handle<Node>& node) {
    if (node) {
        node->Get<Animation>()->Play("Close");
    }
}

const List<Handle<Node>>& GrassMgr::binarySearchX(Vec3 position, float radius) {
    // The result lives in a member that the next search along x overwrites, so the returned
    // reference is good only until then.
    SearchAxis(xGOList, WorldX, position.x, radius, tempNearstXList);
    return tempNearstXList;
}

const List<Handle<Node>>& GrassMgr::binarySearchZ(Vec3 position, float radius) {
    SearchAxis(zGOList, WorldZ, position.z, radius, tempNearstZList);
    return tempNearstZList;
}

// Of several at the same distance the last in x order wins.
List<Handle<Node>> GrassMgr::GetInteractSceneNodes(Vec3 position, float radius) {
    const List<Handle<Node>>& alongX = binarySearchX(position, radius);
    const List<Handle<Node>>& alongZ = binarySearchZ(position, radius);
    inRadiusList.clear();
    for (const Handle<Node>& node : alongX) {
        // A tuft has to pass on both axes. With a radius of 1, one that is 0.5 further along x but
        // 30 further along z is only in the x list.
        if (alongZ.Contains(node)) {
            inRadiusList.push_back(node);
        }
    }
    // Distances are compared squared, which spares the root. Starting from the radius also cuts
    // off the corners of the square: offsets of 0.9 and 0.9 pass each axis at radius 1, but their
    // sum of 1.62 is too far.
    float best = radius * radius;
    Handle<Node> chosen;
    for (const Handle<Node>& node : inRadiusList) {
        const float dx = WorldX(node) - position.x;
        const float dz = WorldZ(node) - position.z;
        const float distance = dx * dx + dz * dz;
        if (distance <= best) {
            chosen = node;
            best = distance;
        }
    }
    List<Handle<Node>> nearest;
    if (chosen) {
        nearest.push_back(chosen);
    }
    return nearest;
}

}  // namespace wm
