#pragma once

#include <string>

#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class Typewriter;

/// Types lines into its "InfoLabel", one for each tap on its "NextButton", and hides itself after the last.
class TalkLabelWidget : public UIView {
public:
    explicit TalkLabelWidget(Handle<Node> node);

    /// `onFinished` runs a frame after the last line is dismissed; lines shown over these drop it unrun.
    /// Without lines nothing happens.
    void ShowTips(const List<std::string>& lines, Action<> onFinished = nullptr);

    bool IsTalk() const { return !tipsList.empty(); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetLocalPosition(Vec3 position) { parentGO->SetLocalPosition(position); }

private:
    void ShowNext();
    void FinishedCheck(bool byReveal);
    void Finish();
    void Clear();

    Handle<Typewriter> typeWriterEffect;
    Handle<Label> talkLabel;
    List<std::string> tipsList;
    int tipsIndex = 0;
    Action<> onFinishedFinished;
};

}  // namespace wm
