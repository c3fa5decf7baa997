#pragma once

#include <string>

#include "ui/framework/base_ui.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgScenePetTalkRes;
}  // namespace MSG

namespace wm {

class ScenePetObject;
class TalkLabelWidget;

/// A scene pet's line in a bubble. The player stands still while it speaks.
class ScenePetTalkUI : public TBaseUI<ScenePetTalkUI>, public ICheckCanWalk {
public:
    void Init() override;
    void Release() override;

    /// Says `fightTalk`, or the pet's own line when that is empty. `finishedAction` runs once the bubble is
    /// done, also when another line replaces this one.
    void Talk(const Ref<ScenePetObject>& scenePetObj, Action<> finishedAction, const std::string& fightTalk);

    bool IsCanWalk() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnNpcTalkedAction(Ref<MSG::MsgScenePetTalkRes> res);
    void Hide() { SetVisible(false); }

    Ref<TalkLabelWidget> talkWidget;
};

}  // namespace wm
