/*
 * Declares the module that answers one finished quest with a talk, listening from Init until
 * Release.
 */
#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/ref.h"

namespace wm {

struct QuestInfo;

/// A scripted follow-up talk after one quest.
class QuestEventMgr : public Singleton<QuestEventMgr>, public IGameModule {
public:
    static constexpr std::uint32_t kFollowUpQuestId = 16;
    // A config id, not an object id; the handler looks the object up by it.
    static constexpr std::uint32_t kFollowUpNpcCfgId = 150001;

    void Init() override;
    void Release() override;

private:
    void OnQuestFinishedAction(Ref<QuestInfo> quest);
};

}  // namespace wm
