/*
 * Ties an access type and its integer parameters to a view whose visibility and lifetime are those
 * of its node. No separate flag is kept for being shown, so GetVisible reads the node back.
 */
#pragma once

#include "config/item_enums.h"
#include "ui/framework/ui_view.h"

namespace wm {

class RewardItemWidget;
struct NpcConfig;
struct NpcFightConfig;

/// One way to get an item.
class GainApproachWidget : public UIView {
public:
    explicit GainApproachWidget(Handle<Node> node);

    void Refresh(eAccessType type, List<int> parameters);
    void RequestNpcInfo() const;

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool GetVisible() const { return parentGO->ActiveSelf(); }
    void Destroy() { parentGO->DestroyNow(); }
    eAccessType GetAccessType() const { return accessType; }
    // Hands out the member itself, so a caller that needs the values past a later change or past
    // the widget's life must copy them.
    const List<int>& GetParams() const { return params; }

private:
    void SetText(std::string_view path, std::string_view key) const;
    void RefreshGiftBag(bool open);
    void RefreshNpcFight(std::uint32_t npcId);
    void ShowSweepButtons(bool once, bool several);
    static void Sweep(const Ref<NpcConfig>& npc, const Ref<NpcFightConfig>& fight, bool isTen);
    bool IsOpen() const;
    void Go() const;
    void HandleClick() const;
    void OnClickedPetConvert() const;
    std::string_view RefusalKey() const;

    // Reads as eAT_None until an access type has been set.
    eAccessType accessType = eAccessType::eAT_None;
    List<int> params;
    Ref<RewardItemWidget> giftBagIcon;
    List<Ref<RewardItemWidget>> sweepIcons;
};

}  // namespace wm
