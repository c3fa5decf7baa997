#pragma once

#include "core/time_mgr.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class Sprite;

enum class eFightDialogEmoticonType : int {
    eFDET_NONE,
    eFDET_Happy,
    eFDET_Anger,
    eFDET_Sorrow,
    eFDET_Joy,
    eFDET_Bye
};

/// The emoji and set phrases that players send each other. The codes of the phrases follow those of the
/// emoji.
class FightDialogUI : public TBaseUI<FightDialogUI> {
public:
    static constexpr int getTotalEmojiIndex() {
        return static_cast<int>(eFightDialogEmoticonType::eFDET_Bye);
    }
    static constexpr int getTotalTextIndex() { return 9; }

protected:
    void OnInitUICtrl() override;

private:
    void sendMsg(int index);
};

/// One side's speech bubble.
class FightDialogContainer : public UIView, public ITimeModule {
public:
    explicit FightDialogContainer(Handle<Node> node);

    void Show(int dialogIndex);
    void OnPreOpen();
    void OnPreClose();
    void OnTimeEvent(eTimeEventType eTET) override;

private:
    Handle<Sprite> emoticonSprite;
    Handle<Label> dialogLabel;
    Handle<Sprite> dialogBgSprite;
    std::uint32_t endTiem = 0;
};

}  // namespace wm
