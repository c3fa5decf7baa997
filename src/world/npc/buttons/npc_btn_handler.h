#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/ref.h"
#include "engine/base/tracked.h"

namespace MSG {
struct MsgNpcSelectCommandRes;
}  // namespace MSG

namespace wm {

class Button;
class Label;
class NpcObject;

/// One service button of the talk window: it labels its button, does the service on a press, follows the
/// reply to the command it sent and tells the window when it is done.
class INpcBtnHandler : public Tracked {
public:
    INpcBtnHandler(Ref<NpcObject> npcObject, Handle<Button> uiButton, Action<> onFinishedAction);
    ~INpcBtnHandler() override;

    /// Plays the click; every handler calls it first.
    virtual void OnButtonClicked();

    /// Every NPC command reply while the handler is on show. Finishes, whatever the reply.
    virtual void OnCommandMsgHandler(const Ref<MSG::MsgNpcSelectCommandRes>& msgRes);

    /// A shown button calls `onPreOpen`.
    void SetVisible(bool valid);
    const Handle<Button>& GetUIButton() const { return uiButton; }
    const Ref<NpcObject>& GetNpcObject() const { return npcObject; }

protected:
    virtual void onPreOpen() {}
    virtual void onFinished();

    void SetLabel(const std::string& text);

    /// Hides the talk window.
    static void HideTalkWindow();

    Ref<NpcObject> npcObject;
    Action<> onFinishedAction;
    Handle<Button> uiButton;
    Handle<Label> uiBtnLabel;
};

}  // namespace wm
