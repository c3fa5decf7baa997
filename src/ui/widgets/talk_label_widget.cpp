#include "ui/widgets/talk_label_widget.h"

#include "core/co_delegator.h"
#include "engine/base/pending.h"
#include "engine/gui/label.h"
#include "engine/gui/typewriter.h"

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
    tipsList = lines;
    tipsIndex = 0;
    onFinishedFinished = std::move(onFinished);
    ShowNext();
    SetVisible(true);
}

void TalkLabelWidget::ShowNext() {
    if (tipsIndex >= tipsList.Count()) {
        Finish();
        return;
    }
    typeWriterEffect->ResetToBeginning();
    Pending("NpcTalkContentTool.TalkContentFilter");
    talkLabel->SetText(tipsList[tipsIndex++]);
}

void TalkLabelWidget::Finish() {
    CoDelegator::DelayFrameAction(std::exchange(onFinishedFinished, nullptr));
    talkLabel->SetText({});
    tipsList.clear();
    SetVisible(false);
}

}  // namespace wm
