#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

class Label;
class NpcObject;
class Typewriter;

/// One talk of the talk window: an NPC, its lines, how far they are read and what runs after them.
class NpcTalkContent {
public:
    NpcTalkContent(Ref<NpcObject> talkNpcObject, List<std::string> talkContentList,
                   Action<> onFinishedFinished);

    bool IsFinished() const { return unIndex >= static_cast<int>(talkContentList.size()); }
    const Ref<NpcObject>& GetNpcObject() const { return talkNpcObject; }

    /// The next line, or, past the last, the finish step and the first line again on the next call.
    void ShowText(Typewriter& typeWriter, Label& label, Action<bool> onTypeFinished);

    /// Ends the talk pose and runs the finish action, which stays set: it runs again with every later finish.
    void Finished();

    /// Drops the finish action.
    void Clear() { onFinishedFinished = nullptr; }

private:
    void StartTalkPose();

    Ref<NpcObject> talkNpcObject;
    List<std::string> talkContentList;
    Action<> onFinishedFinished;
    int unIndex = 0;
};

}  // namespace wm
