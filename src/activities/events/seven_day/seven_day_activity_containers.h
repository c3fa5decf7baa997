#pragma once

#include <cstdint>

#include "activities/events/open_serv/open_serv_config.h"
#include "activities/events/seven_day/open_serv_grid_items.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class CommonTabContainer;
class Label;
class ModelPreviewWidget;
class PetAttrWidget;
class ProgressBar;
class Sprite;
class UISplitProgressBar;

/// The chests along the event's point bar.
class SevenDayActivityPointRwdContainer : public UIView {
public:
    explicit SevenDayActivityPointRwdContainer(Handle<Node> node);

    void Refresh();

private:
    Handle<Node> itemTemplate;
    Handle<Grid> itemGrid;
    List<Ref<SevenDayAtyPointWidget>> rewardItemWidght;
    Ref<UISplitProgressBar> splitProgressBar;
    Handle<Label> pointLabel;
};

/// The pets on show, the rules and the point chests.
class SevenDayActivityLeftContainer : public UIView {
public:
    explicit SevenDayActivityLeftContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void Refresh();

private:
    void Step(int offset);
    void ShowPetInfo();

    Ref<ModelPreviewWidget> preViewWidget;
    Handle<Sprite> rankSprite;
    Ref<PetAttrWidget> attr1;
    Ref<PetAttrWidget> attr2;
    Handle<Label> petName;
    Ref<SevenDayActivityPointRwdContainer> ptRwdContainer;
    int curIndex = 0;
    int shownPetId = 0;
};

/// A scrolling list of one category's rows: tasks or goods.
template <class Cell>
class SevenDayActivityRowContainer : public UIView {
public:
    SevenDayActivityRowContainer(Handle<Node> node, std::string_view scrollPath,
                                 std::string_view templateName, Vec3 home);

    void Refresh(const OpenServAtyRewardList& rows, bool reposition);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Ref<UIGridTemplate<std::uint32_t, Cell>> itemList;
    Vec3 listHome;
};

using SevenDayActivityRightQuestContainer = SevenDayActivityRowContainer<OpenServAtyInfoGridItem>;
using SevenDayActivityRightShopContainer = SevenDayActivityRowContainer<OpenServAtyShopGridItem>;

/// The time left, the chosen day's category tabs and the rows of the chosen category.
class SevenDayActivityRightContainer : public UIView {
public:
    explicit SevenDayActivityRightContainer(Handle<Node> node);

    void Refresh(std::uint32_t day, bool reposition, bool resetSubIndex);
    void Refresh(bool reposition, bool resetSubIndex);
    void RefreshRedpoint();
    void OnSecondEvent();

    /// Higher first: claimable tasks, tasks under way, goods for sale, then what is done.
    static int CalcValue(const OpenServAtyRewardConfig& row);

    /// Highest value first; rows of equal value keep their order.
    static void SortRows(OpenServAtyRewardList& rows);

private:
    void OnSelectTab(int index);
    void DrawTab(const OrderedMap<std::uint32_t, OpenServAtyRewardList>& categories, int index,
                 Handle<Node> tab) const;

    Handle<Label> atyLeftTimeLabel;
    Ref<CommonTabContainer> tabContainer;
    Ref<SevenDayActivityRightQuestContainer> questContainer;
    Ref<SevenDayActivityRightShopContainer> shopContainer;
    std::uint32_t dayIndex = 1;
};

}  // namespace wm
