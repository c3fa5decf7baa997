/*
 * Stores a flag for each badge and passes a change up the tree, raising the event at each level. A
 * type with children has its value worked out from them whenever it is asked for, so its stored
 * flag does not count.
 */
#include "ui/redpoint_mgr.h"

namespace wm {

WM_GAME_MODULE(RedpointMgr);

void RedpointMgr::Init() {
    using enum eRedpointType;
    // Each child may stand under one parent only, as `GetParentType` returns the first match, and
    // a cycle would make `GetValue` recurse without end.
    relativeDict = {
        {Consortia, {ConsortiaInfo, ConsortiaMember, ConsortiaQuest, ConsortiaBoss}},
        {ConsortiaInfo, {ConsortiaLevelUp}},
        {ConsortiaMember, {ConsortiaApplyListUpdate}},
        {ConsortiaQuest, {ConsortiaCanAcceptQuest, ConsortiaQuestCanGetReward}},
        {ConsortiaBoss, {ConsortiaCanSummonBoss, ConsortiaCanFightBoss}},
        {Bag, {ItemSynthesizable, FragmentSynthesizable}},
        {Map, {MapPetDexReward}},
    };
}

void RedpointMgr::Release() {
    redpointDict.clear();
    relativeDict.clear();
}

void RedpointMgr::SetValue(eRedpointType type, bool value, bool includParent) {
    redpointDict.Set(type, value);
    OnChangeStateAction(type, value);
    const eRedpointType parent = includParent ? GetParentType(type) : eRedpointType::None;
    if (parent != eRedpointType::None) {
        // The parent gets its derived value, not `value`: clearing ConsortiaCanFightBoss leaves
        // ConsortiaBoss lit while ConsortiaCanSummonBoss is set.
        SetValue(parent, GetValue(parent), true);
    }
}

bool RedpointMgr::GetValue(eRedpointType type) const {
    if (const List<eRedpointType>* children = relativeDict.Find(type)) {
        return children->Any([this](eRedpointType child) { return GetValue(child); });
    }
    return redpointDict.Get(type);
}

eRedpointType RedpointMgr::GetParentType(eRedpointType type) const {
    for (const auto& [parent, children] : relativeDict) {
        if (children.Contains(type)) {
            return parent;
        }
    }
    return eRedpointType::None;
}

void RedpointMgr::DisableRedpoint(eRedpointType type) {
    for (const eRedpointType child : relativeDict.Get(type)) {
        // Passing false keeps each child from raising the event for `type` as well.
        SetValue(child, false, false);
    }
    SetValue(type, false, false);
}

}  // namespace wm
