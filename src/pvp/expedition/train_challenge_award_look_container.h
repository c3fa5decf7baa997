#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class ModelBasePreview;
class TextureWidget;
class TrainChallengeRewardGridItem;
struct ExpeditionNpcConfig;
template <class TKey, class TValue>
class UIGridTemplate;

/// One NPC of the expedition: its head, whether it is beaten, its layer, its name and what beating it gives.
class TrainChallengeAwardLookContainer : public UIView {
public:
    explicit TrainChallengeAwardLookContainer(Handle<Node> node);

    void SetActive(bool active) { parentGO->SetActive(active); }
    void Refresh(const Ref<ExpeditionNpcConfig>& npc);
    void OnPreClose() { close(); }

private:
    void close();

    Handle<Label> levelLabel;
    Handle<Label> nameLabel;
    Handle<Node> sealYesSprite;
    Handle<Node> sealNoSprite;
    Handle<TextureWidget> headTexture;
    Ref<ModelBasePreview> npcPreview;
    Ref<UIGridTemplate<int, TrainChallengeRewardGridItem>> rewardGrid;
};

}  // namespace wm
