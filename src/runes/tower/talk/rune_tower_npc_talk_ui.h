#pragma once

#include <string>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"
#include "world/movement/walk_checks.h"

namespace wm {

class Label;
class SpeakerPlate;
class RuneTowerBtnNpcContainer;
class RuneTowerNpcObject;
class Typewriter;

/// One keeper's lines, and what runs once they are done.
class RuneTowerNpcTalkContent {
public:
    RuneTowerNpcTalkContent(Ref<RuneTowerNpcObject> npc, List<std::string> lines, Action<> onFinished);

    bool IsFinished() const { return unIndex >= talkContentList.Count(); }
    /// Stops the talk clip and runs the finish action, each time it is called.
    void Finished();
    const Ref<RuneTowerNpcObject>& GetRuneTowerNpcObject() const { return towerNpcObject; }
    /// The next line, which then counts as shown; once all are, `Finished` instead.
    void ShowText(Typewriter& typewriter, Label& label);

private:
    int unIndex = 0;
    Ref<RuneTowerNpcObject> towerNpcObject;
    List<std::string> talkContentList;
    Action<> onFinishedFinished;
};

/// The keepers' lines in the tower scene, one at a time. While a talk is queued the player stands still
/// and the server's scene change waits.
class RuneTowerNpcTalkUI : public TBaseUI<RuneTowerNpcTalkUI>,
                           public ICheckCanWalk,
                           public ICheckChangeScene {
public:
    void Release() override;
    void Run() override;

    /// Without a keeper, nothing: the finish action never runs.
    void Talk(Ref<RuneTowerNpcObject> npc, List<std::string> lines, Action<> onFinished);
    /// Ends the talk shown; the button row calls it once the player has chosen.
    void finishedHandler();
    /// Drops every queued talk without running their finish actions; a lost connection leaves them no end.
    void Clear();

    bool IsCanWalk() override { return npcTalkContentList.empty(); }
    bool IsCanChangeScene() override { return npcTalkContentList.empty(); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void showText();
    void onTalkContentFiniedCheck(bool isTypeFinished);
    void ResetLabel();

    Handle<Typewriter> typeWriterEffect;
    Handle<Label> talkLabel;
    Ref<SpeakerPlate> speakerPlate;
    Ref<RuneTowerBtnNpcContainer> buttonNpcContainer;
    List<Ref<RuneTowerNpcTalkContent>> npcTalkContentList;
    double lastTime = 0;
};

}  // namespace wm
