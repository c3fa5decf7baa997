/*
 * Queues groups of message lines and shows them one at a time on a single label. `AddText` appends
 * a group, `Run` moves on when the line's time is up, and a tap does the same early; both go
 * through `Advance`. Once a group's lines are through, it leaves the queue and its
 * `finishedAction` runs.
 */
#include "battle/ui/fight_info_ui.h"

#include "battle/fight_mgr.h"
#include "battle/ui/fight_speed.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "engine/base/clock.h"
#include "engine/gui/label.h"
#include "engine/gui/typewriter.h"

namespace wm {

namespace {

constexpr float kAutoLineSeconds = 0.25F;

bool IsAutoSaved() {
    return LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE);
}

}  // namespace

WM_WINDOW(FightInfoUI);

void FightInfoUI::OnInitUICtrl() {
    containerGO = BindNode("Container");
    contentLabel = Bind<Label>("Container/InfoLabel");
    typeWriterEffect = Bind<Typewriter>("Container/InfoLabel");
    OnClick("Container/NextButton", [this] {
        if (isCanClick && !showTextWrapperList.empty()) {
            Advance();
        }
    });
}

void FightInfoUI::OnPreClose() {
    BaseUI::OnPreClose();
    contentLabel->SetText("");
    typeWriterEffect->ResetToBeginning();
}

void FightInfoUI::AddText(std::string content, Action<> onFinished, float time) {
    // Skipping needs all three: a fight, the saved automatic mode and a saved speed of at least 2.
    if (!FightMgr::Instance().IsInFight() || !IsAutoSaved() || FightSpeed::Saved() < 2) {
        AddText(List<std::string>{std::move(content)}, std::move(onFinished), time);
    } else if (onFinished) {
        onFinished();
    }
}

void FightInfoUI::AddText(List<std::string> lines, Action<> onFinished, float time) {
    // If the window cannot load, the action still runs, so a caller waiting for it can go on.
    if (!CheckLoadResource()) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    showTextWrapperList.push_back({.showTextList = std::move(lines),
                                   .lastTime = IsAutoSaved() ? kAutoLineSeconds : time,
                                   .finishedAction = std::move(onFinished)});
    SetVisible(true);
    containerGO->SetActive(true);
    isCanClick = true;
}

void FightInfoUI::Run() {
    BaseUI::Run();
    if (showTextWrapperList.empty()) {
        return;
    }
    const ShowTextInfoWrapper& group = showTextWrapperList.front();
    // `nIndex` counts the lines already shown, so 0 means a fresh group that need not wait. Two
    // lines of 3.5 seconds show at 0 and 3.5, and the group ends at about 7.
    if (group.nIndex == 0 || Time::Now() - group.startTime >= group.lastTime) {
        Advance();
    }
}

void FightInfoUI::Advance() {
    ShowTextInfoWrapper& group = showTextWrapperList.front();
    if (group.nIndex < group.showTextList.Count()) {
        group.startTime = Time::Now();
        contentLabel->SetText(group.showTextList[group.nIndex++]);
        typeWriterEffect->ResetToBeginning();
        return;
    }
    // The action may add the next line, so its group leaves first.
    const Action<> finished = group.finishedAction;
    // The reference `group` is invalid after this, which is why its action was copied. The
    // container is also hidden before the action runs, so a line added there can show it again.
    DropFirstGroup();
    if (finished) {
        finished();
    }
}

void FightInfoUI::DropFirstGroup() {
    showTextWrapperList.RemoveAt(0);
    containerGO->SetActive(!showTextWrapperList.empty());
}

}  // namespace wm
