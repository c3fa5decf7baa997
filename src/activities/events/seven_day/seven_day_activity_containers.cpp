/*
 * Fills the two halves of the seven-day window: a pet showcase with the bar of point chests on the
 * left, and category tabs over a list of tasks or goods on the right. On the left, Step moves the
 * index and Refresh wraps it, draws that pet and then the chests. On the right, day and tab
 * together give a category, whose rows are sorted by state and handed to either the quest or the
 * shop container. Both sides read OpenServMgr and the config tables at each refresh, so a changed
 * state shows only after another one.
 */
#include "activities/events/seven_day/seven_day_activity_containers.h"

#include <algorithm>
#include <array>

#include "activities/events/open_serv/open_serv_mgr.h"
#include "activities/events/open_serv/open_serv_tool.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/string_tool.h"
#include "core/time_tool.h"
#include "engine/base/log.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "hotupdate/il_app.h"
#include "pets/species/pet_info_ui.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_attr_widget.h"
#include "protocol/activity/open_server.pb.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/widgets/common_tab_container.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "world/preview/model_base_preview.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

// Where the first seven chests stand on the bar.
constexpr std::array kChestRatios{0.05F, 0.21F, 0.37F, 0.525F, 0.68F, 0.845F, 1.0F};
constexpr float kPetScale = 1.2F;
// Category ids are the day times this number, plus the tab's index and one: day 3 with its first
// tab gives 31. More than ten categories in a day would collide, since the eleventh of day 1 would
// be 21, the first of day 2.
constexpr int kCategoriesPerDay = 10;

// Where each list's scroll panel starts.
const Vec3 kQuestListHome(-163, 47, 0);
const Vec3 kShopListHome(-316.8F, 102.9F, 0);
constexpr std::uint32_t kPetTextureSize = 512;

// The bands of the list's order, highest first.
enum class eRowBand : int { Done = 0, Goods = 1, UnderWay = 2, Claimable = 3 };
// Indexed by the number of the band, so the order has to match eRowBand.
constexpr int kBandValues[] = {0, 100000, 300000, 3300000};

eRowBand BandOf(const OpenServAtyRewardConfig& row) {
    const Ref<MSG::MsgOpenServRwdAtyState> state = OpenServMgr::Instance().GetAtyRwdState(row.Day, row.ID);
    // This test comes before the shop test so that goods already bought sink to the end with the
    // claimed tasks. A row without a state counts as done too.
    if (!state || state->isGetRwd) {
        return eRowBand::Done;
    }
    if (row.IsShop()) {
        return eRowBand::Goods;
    }
    return OpenServTool::GetCurCnt(row) >= OpenServTool::GetFinishCnt(row) ? eRowBand::Claimable
                                                                           : eRowBand::UnderWay;
}

List<int> ShowcasePets() {
    // The constant is a list of pet ids split at semicolons, and it is parsed again on each call.
    // It can come out empty, which Refresh allows for.
    return StringTool::GetList<int>(ConstValueTool::GetStringValue("SeventDay_UIShowPet"), ';');
}

}  // namespace

SevenDayActivityPointRwdContainer::SevenDayActivityPointRwdContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    itemTemplate = BindNode("Grid/ItemWidget");
    // The template is only there to be cloned; left active it would stand in the grid as a chest
    // of its own.
    itemTemplate->SetActive(false);
    itemGrid = Bind<Grid>("Grid");
    splitProgressBar = MakeRef<UISplitProgressBar>(Bind<ProgressBar>("ProgressBar"));
    pointLabel = Bind<Label>("CardSprite/NumberLabel");
}

void SevenDayActivityPointRwdContainer::Refresh() {
    const auto& chests = OpenServPointRewardConfigMgr::Instance().config;
    int place = 0;
    OrderedMap<std::uint32_t, float> milestones;
    for (const auto& [id, row] : chests) {
        // Widgets are kept and reused in table order, and a clone is made only when the table has
        // more rows than there are widgets. With five widgets and seven rows, two are added.
        if (place == rewardItemWidght.Count()) {
            rewardItemWidght.push_back(
                MakeRef<SevenDayAtyPointWidget>(itemTemplate->Clone(itemGrid->GetNode())));
        }
        rewardItemWidght[place]->Refresh(row);
        // A repeated threshold keeps its first place on the bar.
        if (place < static_cast<int>(kChestRatios.size()) && !milestones.Contains(row->NeedPoint)) {
            milestones.Set(row->NeedPoint, kChestRatios[place]);
        }
        ++place;
    }
    // Widgets left over from a longer table are hidden, not destroyed, and Refresh of the widget
    // shows them again when a row returns. The grid is laid out after this, once visibility is
    // settled.
    for (int surplus = place; surplus < rewardItemWidght.Count(); ++surplus) {
        rewardItemWidght[surplus]->SetVisible(false);
    }
    itemGrid->Reposition();
    const std::uint32_t points = OpenServMgr::Instance().GetTotalPoint();
    splitProgressBar->SetPeriodRatio(std::move(milestones));
    splitProgressBar->SetValue(points);
    pointLabel->SetText(std::to_string(points));
}

SevenDayActivityLeftContainer::SevenDayActivityLeftContainer(Handle<Node> node) : UIView(std::move(node)) {
    preViewWidget = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("PetSelect/left/Texture"));
    rankSprite = Bind<Sprite>("PetSelect/left/RankSprite");
    attr1 = MakeRef<PetAttrWidget>(BindNode("PetSelect/left/AttrSprite1"));
    attr2 = MakeRef<PetAttrWidget>(BindNode("PetSelect/left/AttrSprite2"));
    petName = Bind<Label>("PetSelect/left/PetName");
    ptRwdContainer = MakeRef<SevenDayActivityPointRwdContainer>(BindNode("RwdContainer"));
    OnClick("PetSelect/left/LeftButton", [this] { Step(-1); });
    OnClick("PetSelect/left/RightButton", [this] { Step(1); });
    OnClick("PetSelect/left/InformationButton", {this, &SevenDayActivityLeftContainer::ShowPetInfo});
    OnClick("InstructionsButton", [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::SevenDayActivity); });
}

void SevenDayActivityLeftContainer::OnPreOpen() {
    // The preview is opened before Refresh hands it a model, and OnPreClose closes it again. The
    // index goes back to zero, so the window starts with the first pet each time.
    preViewWidget->OnPreOpen();
    curIndex = 0;
    Refresh();
}

void SevenDayActivityLeftContainer::OnPreClose() {
    preViewWidget->OnPreClose();
}

void SevenDayActivityLeftContainer::Step(int offset) {
    // The index may leave the list here, by one at either end; Refresh brings it back before using
    // it.
    curIndex += offset;
    Refresh();
}

void SevenDayActivityLeftContainer::Refresh() {
    const List<int> pets = ShowcasePets();
    // Wraps at both ends: with three pets, 3 becomes 0 and -1 becomes 2. With an empty list a step
    // to the left leaves -1, which is why the lookup below tests for empty before it indexes.
    if (curIndex >= pets.Count()) {
        curIndex = 0;
    }
    if (curIndex < 0) {
        curIndex = pets.Count() - 1;
    }
    const Ref<PetConfig> species =
        pets.empty() ? nullptr : PetConfigMgr::Instance().GetConfig(pets[curIndex]);
    // Zero stands for no pet and makes ShowPetInfo do nothing. The model and name of the pet shown
    // before stay on screen in that case.
    shownPetId = species ? species->ID : 0;
    if (species) {
        const auto preview = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet,
                                                             static_cast<std::uint32_t>(species->ID), 1);
        preview->maxSize = kPetTextureSize;
        preViewWidget->Refresh(preview, kPetScale);
        // The library draws the rank; without one the sprite keeps the layout's look.
        ILApp::Instance().InvokeStatic("HotPetTool", "SetPetRankSprite", rankSprite, species, false);
        attr1->Refresh(species->FirstType());
        // The second type is optional; the count is tested again before Type[1] is read, as a pet
        // of one type has no such element.
        attr2->SetVisible(species->Type.Count() > 1);
        if (species->Type.Count() > 1) {
            attr2->Refresh(species->Type[1]);
        }
        petName->SetText(species->Name);
    }
    // Outside the species test, so the chests are brought up to date even when no pet can be
    // shown.
    ptRwdContainer->Refresh();
}

void SevenDayActivityLeftContainer::ShowPetInfo() {
    if (shownPetId != 0) {
        PetInfoUI::Instance().ShowUI(static_cast<std::uint32_t>(shownPetId), ePetType::ePT_Normal);
    }
}

// The grid has to lie directly under the scroll view, and the template under the grid:
// ItemScrollView and ItemWidget give ItemScrollView/Grid/ItemWidget.
template <class Cell>
SevenDayActivityRowContainer<Cell>::SevenDayActivityRowContainer(Handle<Node> node,
                                                                 std::string_view scrollPath,
                                                                 std::string_view templateName, Vec3 home)
    : UIView(std::move(node)), listHome(home) {
    const std::string grid = std::string(scrollPath) + "/Grid";
    const Handle<Node> itemTemplate = BindNode(grid + "/" + std::string(templateName));
    itemTemplate->SetActive(false);
    itemList = MakeRef<UIGridTemplate<std::uint32_t, Cell>>(Bind<Grid>(grid), itemTemplate);
}

// Rows appear in the order given, so the caller sorts them first. Without reposition the scroll
// position is left alone, which lets a list be redrawn in place. Cell::Refresh has to accept a row
// reference, as both cells do.
template <class Cell>
void SevenDayActivityRowContainer<Cell>::Refresh(const OpenServAtyRewardList& rows, bool reposition) {
    itemList->Show(rows, [](const Ref<OpenServAtyRewardConfig>& row) { return row->ID; }, &Cell::Refresh);
    if (reposition) {
        itemList->ScrollToPos(listHome, Vec2(0));
    }
    SetVisible(true);
}

// The template's bodies are in this source file, so each cell type used elsewhere has to be
// instantiated here; another type without such a line would fail to link.
template class SevenDayActivityRowContainer<OpenServAtyInfoGridItem>;
template class SevenDayActivityRowContainer<OpenServAtyShopGridItem>;

SevenDayActivityRightContainer::SevenDayActivityRightContainer(Handle<Node> node) : UIView(std::move(node)) {
    atyLeftTimeLabel = Bind<Label>("BgContainer/BGSprite/LeftTimeContainer/LeftTimeLabel");
    tabContainer = MakeRef<CommonTabContainer>(
        BindNode("TopContainer"), Action<int>(this, &SevenDayActivityRightContainer::OnSelectTab));
    questContainer = MakeRef<SevenDayActivityRightQuestContainer>(
        BindNode("QuestContainer"), "ItemScrollView", "ItemWidget", kQuestListHome);
    shopContainer = MakeRef<SevenDayActivityRightShopContainer>(BindNode("ShopContainer"), "BuyScrollView",
                                                                "BuyWidget", kShopListHome);
}

void SevenDayActivityRightContainer::OnSelectTab(int /*index*/) {
    // The index is ignored because Refresh asks the tab container for it. The second argument must
    // stay false, or the tab just chosen would be replaced by the reset. The list scrolls home
    // since its rows are different ones.
    Refresh(true, false);
}

void SevenDayActivityRightContainer::Refresh(std::uint32_t day, bool reposition, bool resetSubIndex) {
    // The day is stored before the other overload runs, as that one, the tab clicks and
    // RefreshRedpoint all work from dayIndex.
    dayIndex = day;
    Refresh(reposition, resetSubIndex);
}

int SevenDayActivityRightContainer::CalcValue(const OpenServAtyRewardConfig& row) {
    // A smaller id gives a larger value within a band: a claimable row with id 31 gives 3299969,
    // and id 32 gives 3299968. An under-way row with id 200001 and goods with id 1 would both give
    // 99999.
    return kBandValues[static_cast<int>(BandOf(row))] - static_cast<int>(row.ID);
}

// By band and id rather than by the summed value, which large ids would carry into the next band.
void SevenDayActivityRightContainer::SortRows(OpenServAtyRewardList& rows) {
    // The band is worked out once per row and kept beside it, so the comparison doesn't look up
    // states over and over and sees one fixed band per row throughout the sort.
    List<std::pair<eRowBand, Ref<OpenServAtyRewardConfig>>> keyed;
    for (const Ref<OpenServAtyRewardConfig>& row : rows) {
        keyed.push_back({BandOf(*row), row});
    }
    keyed.Sort([](const auto& first, const auto& second) {
        if (first.first != second.first) {
            // Higher bands come first, and lower ids within a band. An under-way 31, a claimed 32
            // and a claimable 33 end up as 33, 31, 32.
            return first.first > second.first;
        }
        return first.second->ID < second.second->ID;
    });
    rows.clear();
    for (const auto& [band, row] : keyed) {
        rows.push_back(row);
    }
}

void SevenDayActivityRightContainer::DrawTab(
    const OrderedMap<std::uint32_t, OpenServAtyRewardList>& categories, int index, Handle<Node> tab) const {
    // A tab beyond the day's categories is logged and left undrawn, since Keys()[index] would read
    // past the end.
    if (index >= categories.Count()) {
        Log::Error("{0}", MsgCfgTool::GetMsgCfgFormat("SevenDayActivityRightContainer_0", categories.Count(),
                                                      index));
        return;
    }
    const std::uint32_t category = categories.Keys()[index];
    const OpenServAtyRewardList& rows = categories.At(category);
    const std::string name = MsgCfgTool::GetMsgByMsgId(Format("SevenDay_TabName_{0}", category));
    // The selected and the unselected look have a label each, and both get the name. Either may be
    // absent from a tab, whereas the two nodes below have to exist.
    for (const char* path : {"SelectSprite/NameLabel", "NoSelectSprite/NameLabel"}) {
        if (const Handle<Label> label = tab->Get<Label>(path)) {
            label->SetText(name);
        }
    }
    tab->Find("Redpoint")->SetActive(OpenServTool::IsHaveRedpoint(rows));
    tab->Find("AnnotationLabel")->SetActive(OpenServTool::IsAllGetReward(rows));
}

void SevenDayActivityRightContainer::Refresh(bool reposition, bool resetSubIndex) {
    const auto categories = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(dayIndex);
    const int count = categories.Count();
    tabContainer->Refresh(count, [&](int tab, Handle<Node> node) { DrawTab(categories, tab, node); });
    // Otherwise the place stays, also beyond a day of fewer categories, which then lists nothing.
    if (tabContainer->GetIndex() == -1 || resetSubIndex) {
        // An index beyond the last tab goes to the last one, any other to the first: with three
        // tabs, 4 becomes 2, while -1 and 1 become 0.
        tabContainer->SetIndex(tabContainer->GetIndex() >= count ? count - 1 : 0);
    }
    const auto category = static_cast<std::uint32_t>(static_cast<int>(dayIndex) * kCategoriesPerDay +
                                                     tabContainer->GetIndex() + 1);
    const OpenServAtyRewardList* listed = categories.Find(category);
    // A copy is sorted, so the lists in the map keep their order. A category that isn't found
    // gives an empty list, which goes to the quest container.
    OpenServAtyRewardList rows = listed ? *listed : OpenServAtyRewardList();
    SortRows(rows);
    // A single shop row is enough to send the whole list to the shop container, so tasks and goods
    // shouldn't share a category.
    const bool isShop = std::ranges::any_of(rows, [](const auto& row) { return row->IsShop(); });
    // Both are hidden first; the Refresh of the chosen container makes it visible again.
    questContainer->SetVisible(false);
    shopContainer->SetVisible(false);
    if (isShop) {
        shopContainer->Refresh(rows, reposition);
    } else {
        questContainer->Refresh(rows, reposition);
    }
    RefreshRedpoint();
}

void SevenDayActivityRightContainer::RefreshRedpoint() {
    // Fetches the day's categories itself, so it can run alone to update the dots without touching
    // the selection, the list or its scroll position.
    const auto categories = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(dayIndex);
    tabContainer->Refresh([&](int tab, Handle<Node> node) {
        if (tab >= categories.Count()) {
            Log::Error("{0}", MsgCfgTool::GetMsgCfgFormat("SevenDayActivityRightContainer_1",
                                                          categories.Count(), tab));
            return;
        }
        node->Find("Redpoint")->SetActive(OpenServTool::IsHaveRedpoint(categories.Values()[tab]));
    });
}

void SevenDayActivityRightContainer::OnSecondEvent() {
    // The remaining time is taken from the manager at each call rather than counted down here, so
    // a missed call causes no drift.
    atyLeftTimeLabel->SetText(TimeTool::SeondsToChineseDesc2(OpenServMgr::Instance().GetLeftTime()));
}

}  // namespace wm
