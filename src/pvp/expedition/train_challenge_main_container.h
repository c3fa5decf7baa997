#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/base/list.h"
#include "pvp/expedition/expedition_types.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgExpeditionInfoSync;
}

namespace wm {

class Button;
class Label;
class TrainChallengeNpcGridItem;
struct ExpeditionNpcConfig;
template <class TKey, class TValue>
class UIGridTemplate;

/// The two difficulty buttons, each with its lock.
class TrainChallengeMainPatternContainer : public UIView {
public:
    TrainChallengeMainPatternContainer(Handle<Node> node, Action<eExpeditionDiffcultyType> onSelect);

    /// Normal opens from 1, Hell from 2.
    void SetDifficulty(int difficulty);
    void Lock();

private:
    void OnButton(Handle<Node> lock, eExpeditionDiffcultyType difficulty);

    Handle<Node> easyLockSprite;
    Handle<Node> hardLockSprite;
    Action<eExpeditionDiffcultyType> onSelect;
};

/// One of the fifteen layer marks on the path, lit once the layer is passed.
class TrainChallengeLevelWidget : public UIView {
public:
    TrainChallengeLevelWidget(Handle<Node> node, Handle<Node> snakeSprite);

    void SetPass(bool pass);

private:
    Handle<Node> snakeSpriteGO;
    Handle<Node> graySprite;
    Handle<Node> lightSprite;
};

/// The expedition's main page: the period, the layers of the chosen difficulty, and start, continue, reset
/// and sweep.
class TrainChallengeMainContainer : public UIView {
public:
    static constexpr std::uint32_t kLayerCount = 15;

    explicit TrainChallengeMainContainer(Handle<Node> node);

    eExpeditionDiffcultyType DiffcultyType() const { return diffcultyType; }
    void SetActive(bool active) { parentGO->SetActive(active); }
    void Refresh();
    void OnPreClose() { releaseNpcs(); }
    /// The difficulty's name; empty for none.
    static std::string diffcultyToString(eExpeditionDiffcultyType difficulty);

    Event<Ref<ExpeditionNpcConfig>> OnNpcAwardButtonClick;

private:
    void RefreshWithoutInfo();
    void RefreshNpcs(const MSG::MsgExpeditionInfoSync& info);
    void RefreshBeginButton(const MSG::MsgExpeditionInfoSync& info);
    void releaseNpcs();
    void OnSelectDifficulty(eExpeditionDiffcultyType difficulty);
    void OnEmbattle();
    void OnStart();
    void OnContinue();
    void OnReset();
    void OnSweep();
    void Sweep(std::uint32_t cost);
    void OnBattleReply();
    void OnInfoChanged();
    void EnableBegin();

    Ref<UIGridTemplate<int, TrainChallengeNpcGridItem>> npcGrid;
    List<Ref<TrainChallengeLevelWidget>> levelWidgets;
    Ref<TrainChallengeMainPatternContainer> patternContainer;
    Handle<Label> dayResetTimesLabel;
    Handle<Label> bgDateLabel;
    Handle<Button> beginButton;
    Handle<Label> beginButtonLabel;
    Handle<Node> infoContainer;
    eExpeditionDiffcultyType diffcultyType = eExpeditionDiffcultyType::eEDT_None;
};

}  // namespace wm
