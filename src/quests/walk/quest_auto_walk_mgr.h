#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wm {

class NpcObject;
struct NpcConfig;
struct QuestInfo;

/// Where a quest walk goes: the chosen point, and the spot short of it that the player walks to.
struct QuestAutoWalkPos {
    int sceneId = 0;
    Vec3 pos{};
    Vec3 originPos{};
};

/// Takes the player to what a quest needs next, and starts the talk there.
class QuestAutoWalkMgr : public Singleton<QuestAutoWalkMgr>, public IGameModule {
public:
    /// How far short of its point a walk stops.
    static constexpr float kStopShort = 0.8F;

    /// How often an arrival out of reach walks again before giving up.
    static constexpr int kMaxTalkRetries = 5;

    void Init() override;
    void Release() override;

    void AutoWalk(std::uint32_t questId, bool ignoreQuestInfo = false);

    /// A walk under way still ends, but its arrival does nothing.
    void Clear();

    const Ref<QuestInfo>& GetQuestInfo() const { return questInfo; }

    /// Also for a quest of the script library's guild quests, which the store does not hold.
    std::optional<QuestAutoWalkPos> getQuestAutoWalkPos(const QuestInfo& quest) const;

    Event<Ref<QuestInfo>> OnReachPosition;

private:
    void StartWalk(const QuestAutoWalkPos& destination);
    void onAutoWalkFinished(bool isFinish, bool fromClick);
    void onInCompleteArrival();
    void onNpcHandle(const Ref<NpcObject>& npc);
    void OnNpcInTheWayAction() { Clear(); }

    Ref<QuestInfo> questInfo;
    int talkRetries = 0;
};

}  // namespace wm
