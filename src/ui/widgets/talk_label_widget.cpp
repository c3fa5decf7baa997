/*
 * Walks through a list of lines with an index that points at the line to show next. Each press
 * first checks whether the last line has already been shown, which ends the talk, and otherwise
 * starts revealing another. An empty list is the idle state.
 */
#include "ui/widgets/talk_label_widget.h"

#include "core/co_delegator.h"
#include "engine/gui/label.h"
#include "engine/gui/typewriter.h"
#include "quests/talk/npc_talk_content_tool.h"

namespace wm {

TalkLabelWidget::TalkLabelWidget(Handle<Node> node) : UIView(std::move(node)) {
    typeWriterEffect = Bind<Typewriter>("InfoLabel");
    talkLabel = Bind<Label>("InfoLabel");
    OnClick("NextButton", [this] { ShowNext(); });
    SetVisible(false);
}

void TalkLabelWidget::ShowTips(const List<std::string>& lines, Action<> onFinished) {
    if (lines.empty()) {
        return;
    }
    // Lines being replaced are dropped with their finish action, which never runs.
    Clear();
    // Has to follow `Clear`, which would wipe both the action and the lines.
    onFinishedFinished = std::move(onFinished);
    tipsList = lines;
    ShowNext();
    SetVisible(true);
}

void TalkLabelWidget::ShowNext() {
    // With two lines, the first press shows the second and moves the index to 2. The next press
    // finds 2 >= 2 and finishes, which empties the list, so the test below returns.
    FinishedCheck(false);
    if (tipsList.empty()) {
        return;
    }
    typeWriterEffect->ResetToBeginning();
    // Without this, every line would add one more listener.
    typeWriterEffect->onFinished.Clear();
    typeWriterEffect->onFinished.Add(this, [this] { FinishedCheck(true); });
    talkLabel->SetText(NpcTalkContentTool::TalkContentFilter(tipsList[tipsIndex++]));
}

// The reveal ending finishes nothing: the last line stays until the next press.
void TalkLabelWidget::FinishedCheck(bool byReveal) {
    if (!tipsList.empty() && tipsIndex >= tipsList.Count() && !byReveal) {
        Finish();
    }
}

void TalkLabelWidget::Finish() {
    if (onFinishedFinished) {
        // The action is taken out before `Clear` drops it. Running a frame later, it finds the
        // widget already reset and may show new lines.
        CoDelegator::DelayFrameAction(std::exchange(onFinishedFinished, nullptr));
    }
    Clear();
    SetVisible(false);
}

void TalkLabelWidget::Clear() {
    talkLabel->SetText({});
    typeWriterEffect->ResetToBeginning();
    tipsIndex = 0;
    tipsList.clear();
    onFinishedFinished = nullptr;
}

}  // namespace wm
