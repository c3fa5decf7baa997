#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "ui/framework/base_ui.h"
#include "world/players/player_title_type.h"

namespace wm {

class Sprite;
class UI3dPlayerTitleWidget;
class UI3dWrapperWidget;

/// A row of the table "PlayerTitle".
struct PlayerTitleConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "TitleType"; }
    void LoadByLine() override;

    ePlayerTitleType TitleType = ePlayerTitleType::ePTT_None;
    std::string TitleName;
};

class PlayerTitleConfigMgr : public ConfigMgrTemplate<std::uint32_t, PlayerTitleConfig> {};

/// One title of a family's list, owned or not.
class PlayerTitleItem : public UIView {
public:
    PlayerTitleItem(Handle<Node> node, ePlayerTitleType title, Action<ePlayerTitleType> onClick);

    void Refresh(bool owned);
    ePlayerTitleType getPlayerTitleType() const { return titleType; }
    void SetVisable(bool visible);

private:
    ePlayerTitleType titleType;
    Action<ePlayerTitleType> onClickTitleAction;
    Handle<Node> haveTitleSprite;
    Handle<Node> unHaveTitleSprite;
};

/// A family's folding list under its header: the PvP titles 1 to 10 or the arena titles 101 to 107. A title
/// is owned up to the player's current one of the family.
class TitleInfoContainer : public UIView {
public:
    bool IsShowNow() const { return isShowNow; }
    void SetShowTitleState(bool shown);
    void SetUnVisableTitleGridItems();
    void Refresh(bool onlyOwned);
    Handle<Node> GetTitleButton() const { return titleButton; }

protected:
    TitleInfoContainer(Handle<Node> root, std::string_view header, int first, int last, Action<> onHeader,
                       Action<ePlayerTitleType> onPick);

    /// The player's current title of the family.
    virtual ePlayerTitleType Current() const = 0;

private:
    void onClickPlayerTitle(ePlayerTitleType title);

    int firstTitle;
    Handle<Node> titleButton;
    Handle<Node> arrowSprite;
    List<Ref<PlayerTitleItem>> titleItemList;
    Action<ePlayerTitleType> onSetPlayerTitleAction;
    bool isShowNow = false;
};

class PvpTitleInfoContainer : public TitleInfoContainer {
public:
    PvpTitleInfoContainer(Handle<Node> root, Action<> onHeader, Action<ePlayerTitleType> onPick);

protected:
    ePlayerTitleType Current() const override;
};

class ArenaTitleInfoContainer : public TitleInfoContainer {
public:
    ArenaTitleInfoContainer(Handle<Node> root, Action<> onHeader, Action<ePlayerTitleType> onPick);

protected:
    ePlayerTitleType Current() const override;
};

/// The row of title-level pictures beside a player in the league's lists: slots 0 to 10.
class PlayerTitleContainer : public UIView {
public:
    static constexpr int kSlots = 11;

    explicit PlayerTitleContainer(Handle<Node> node);

    /// A value outside 0 to 10 shows none.
    void Refresh(ePlayerTitleType title);

private:
    List<Handle<Node>> playerTitleList;
};

/// The player's titles: the model, the worn title and the two families' lists.
class PlayerTitleInfoUI : public TBaseUI<PlayerTitleInfoUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void refresh();
    void refreshPlayer3dWidget();
    void setPlayerTitle(ePlayerTitleType title);
    void onClickPVPTitleButton();
    void onClickArenaTitleButton();
    void OnSwitch();
    void OnOpenUIAction(Handle<BaseUI> window);
    void OnCloseUIAction(Handle<BaseUI> window);
    bool IsOnlyOwned() const;
    void Relayout(bool pvpUnfolded);

    Handle<Node> haveTitleSprite;
    Handle<Node> unHaveTitleSprite;
    Handle<Node> titlesContainer;
    Handle<Node> playerTitleGrid;
    Ref<PvpTitleInfoContainer> pvpTitleContainer;
    Ref<ArenaTitleInfoContainer> arenaTitleContainer;
    Ref<UI3dPlayerTitleWidget> playerWidget;
    Ref<UI3dWrapperWidget> petWrapperWidget;
    Handle<Sprite> wearTitleSprite;
    Handle<Node> getConditionLabel;
    Handle<Node> wearSprite;
    Handle<Node> unWearSprite;
    List<Handle<BaseUI>> registerBaseUIList;
};

}  // namespace wm
