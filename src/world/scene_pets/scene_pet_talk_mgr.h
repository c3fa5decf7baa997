#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace MSG {
struct MsgScenePetTalkRes;
}  // namespace MSG

namespace wm {

class ScenePetObject;

/// What a touch on a scene pet does: an ordinary one says its line, one in fight state is challenged.
class ScenePetTalkMgr : public Singleton<ScenePetTalkMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void Run() override {}

    void TalkToScenePet(const Ref<ScenePetObject>& scenePetObj);

    /// Just before a talk request goes out.
    Event<> OnPreMsgAction;

    /// A talk reply for a pet that still stands in the world.
    Event<Ref<MSG::MsgScenePetTalkRes>> OnTalkResAction;

private:
    void OnScenePetTalkRes(Ref<MSG::MsgScenePetTalkRes> res);
};

}  // namespace wm
