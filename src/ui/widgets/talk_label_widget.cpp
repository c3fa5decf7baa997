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
    // Whoever waits on the lines being replaced is told they are over.
    CoDelegator::DelayFrameAction(std::exchange(onFinishedFinished, std::move(onFinished)));
    tipsList = lines;
    tipsIndex = 0;
    ShowNext();
    SetVisible(true);
}

void TalkLabelWidget::ShowNext() {
    if (tipsIndex >= tipsList.Count()) {
        Finish();
        return;
    }
    typeWriterEffect->ResetToBeginning();
    talkLabel->SetText(NpcTalkContentTool::TalkContentFilter(tipsList[tipsIndex++]));
}

void TalkLabelWidget::Finish() {
    CoDelegator::DelayFrameAction(std::exchange(onFinishedFinished, nullptr));
    talkLabel->SetText({});
    tipsList.clear();
    SetVisible(false);
}

}  // namespace wm
