#pragma once

#include <cstdint>
#include <string>

#include "items/reward_item.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgRuneDataInfo;
}  // namespace MSG

namespace wm {

class Label;
class Sprite;
class TextureWidget;
struct AmountKind;
struct ItemConfig;
struct RuneCapsuleConfig;
class RuneWidget;

/// The icon of one reward of any kind; a long press explains it. The layout style `reward_icon` fits it.
class RewardItemWidget : public UIView {
public:
    explicit RewardItemWidget(Handle<Node> node);

    /// Shows the icon too. A reward that is missing or not valid leaves the icon as it was.
    void ShowRewardItem(Ref<RewardItem> reward);

    /// The first thing that the entry gives.
    void ShowRewardItem(const Ref<MSG::MsgActivityRewardItem>& entry);

    /// One of the item.
    void ShowItemConfig(const Ref<ItemConfig>& item);
    void ShowRewardCustom(Ref<RewardItem> reward, const Action<Handle<Node>>& decorate);
    void ShowRune(const Ref<MSG::MsgRuneDataInfo>& rune);
    Ref<RuneCapsuleConfig> ShowRuneItem(const Ref<MSG::MsgActivityRewardItem>& entry);

    /// Blanks the picture. The reward and the click action stay.
    void Clear();

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetScale(float scale) { parentGO->SetLocalScale(Vec3(scale)); }
    void SetNumberVisible(bool visible);
    void SetNumberString(std::string text);

    std::uint32_t GetQuality() const { return quality; }
    Handle<Button> GetButton() const { return uiButton; }
    Handle<Sprite> GetBgSprite() const { return bgSprite; }
    Handle<Sprite> GetItemSprite() const { return itemSprite; }
    Ref<RewardItem> GetRewardItem() const { return rewardItem; }

    void SetBtnClick(Action<> action) { onClickAction = std::move(action); }

    /// Makes a click on an item tell where to get it.
    void SetBtnClickApproach();

    /// False lets touches pass through.
    void SetEnableClicked(bool enabled);

    /// These take the place of showing and of hiding the tip.
    void SetItemPressAction(Action<> action) { onLongPress = std::move(action); }
    void SetItemReleaseAction(Action<> action) { onRelease = std::move(action); }

    void StartShinyTexture();
    void ClearShiny();

private:
    /// Made on first use, from its own prefab.
    RuneWidget& GetRuneWidget();

    void Draw(const RewardItem& reward);
    void DrawAmount(const AmountKind& kind, std::uint32_t amount);
    void DrawItem(std::uint32_t itemId, std::uint32_t number);
    void DrawLittleSign(int atlasId);
    void DrawIconName(const std::string& name);
    void DrawEgg();
    void DrawPet(std::uint32_t petId, std::uint32_t number, bool shiny);
    bool DrawPetItem(std::uint32_t petItemId);
    void DrawBike(std::uint32_t bikeId);
    void setNumber(std::uint32_t number);
    void setQuality(std::uint32_t rank);
    void HandleClick();
    void Explain();

    Handle<Button> uiButton;
    Handle<Sprite> bgSprite;
    Handle<Sprite> itemSprite;
    Handle<TextureWidget> shinyTexture;
    Handle<Label> numberLabel;
    Handle<Sprite> qualitySprite;
    Handle<Sprite> piecesSprite;
    Handle<Sprite> littleSignSprite;
    Handle<Label> itemIconNameLabel;
    Ref<RewardItem> rewardItem;
    Action<> onClickAction;
    Action<> onLongPress;
    Action<> onRelease;
    float originScale = 1;
    Ref<RuneWidget> runeWidget;
    /// Looked up once: every clearing hides it, and a list clears hundreds of icons.
    Handle<Node> runeButton;
    std::uint32_t quality = 1;
};

}  // namespace wm
