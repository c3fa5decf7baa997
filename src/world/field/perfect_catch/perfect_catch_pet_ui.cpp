/*
 * Runs a window with one honey slot and eight flute slots, and sends the chosen item ids to the
 * server. A slot decides by its kind which items fit it, and that one test serves the red dot, the
 * item picker's filter and the placing of an item handed in from outside. Opening the window
 * clears the slots and then places a waiting item. The catch button reads the slots back, insists
 * on honey and sends a single request.
 */
#include "world/field/perfect_catch/perfect_catch_pet_ui.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/select/item_select_frame_ui.h"
#include "net/net_mgr.h"
#include "protocol/pets/perfect_catch.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/main_ui_back_widget.h"

namespace wm {

WM_WINDOW(PerfectCatchPetUI);

namespace {

using enum eStatusType;

// The slots all bind under the same centre container, so every slot needs node names of its own.
struct SlotNames {
    const char* addButton;
    const char* icon;
    const char* nameLabel;
    const char* redDot;
    PerfectCatchSlotKind kind;
};

constexpr SlotNames kHoney{
    "TMAddButton", "RwdItemWidgetTM", "TMNameLabel", "TMRedSprite", {eItemType::eIT_PetHoney, eST_None, 0}};

// The individual-value flutes take one status each, in the order of their parameters 5, 4, 1, 6, 2, 3.
constexpr std::array<SlotNames, PerfectCatchPetUI::kFlutes> kFluteSlots{{
    {"SGAddButton", "RwdItemWidgetSG", "SGNameLabel", "SGRedSprite", {eItemType::eIT_Status, eST_Shiny, 0}},
    {"WPAddButton",
     "RwdItemWidgetWP",
     "WPNameLabel",
     "WPRedSprite",
     {eItemType::eIT_Status, eST_Character, 0}},
    {"AddButton1", "RwdItemWidget1", "NameLabel1", "RedSprite1", {eItemType::eIT_Status, eST_Individual, 5}},
    {"AddButton2", "RwdItemWidget2", "NameLabel2", "RedSprite2", {eItemType::eIT_Status, eST_Individual, 4}},
    {"AddButton3", "RwdItemWidget3", "NameLabel3", "RedSprite3", {eItemType::eIT_Status, eST_Individual, 1}},
    {"AddButton4", "RwdItemWidget4", "NameLabel4", "RedSprite4", {eItemType::eIT_Status, eST_Individual, 6}},
    {"AddButton5", "RwdItemWidget5", "NameLabel5", "RedSprite5", {eItemType::eIT_Status, eST_Individual, 2}},
    {"AddButton6", "RwdItemWidget6", "NameLabel6", "RedSprite6", {eItemType::eIT_Status, eST_Individual, 3}},
}};

Ref<PerfectCatchPetItemSelectWidget> MakeSlot(const Handle<Node>& container, const SlotNames& names) {
    return MakeRef<PerfectCatchPetItemSelectWidget>(container, names.addButton, names.icon, names.nameLabel,
                                                    names.redDot, names.kind);
}

// Goes through the bag and stops at the first fit. A null config is refused by IsExpectantItem, so
// it needs no check here.
bool IsAnyHeld(const PerfectCatchPetItemSelectWidget& slot) {
    for (const auto& [itemId, info] : ItemMgr::Instance().GetAllItemInfo()) {
        if (slot.IsExpectantItem(ItemConfigMgr::Instance().GetConfig(itemId, false))) {
            return true;
        }
    }
    return false;
}

}  // namespace

PerfectCatchPetItemSelectWidget::PerfectCatchPetItemSelectWidget(Handle<Node> container, std::string_view add,
                                                                 std::string_view icon,
                                                                 std::string_view label,
                                                                 std::string_view redDot,
                                                                 PerfectCatchSlotKind kind)
    : UIView(std::move(container)),
      addButton(BindNode(add)),
      nameLabel(Bind<Label>(label)),
      redSprite(BindNode(redDot)),
      kind(kind) {
    const Handle<Node> iconNode = BindNode(icon);
    // A missing node makes the slot inert. redSprite doubles as the flag that IsInert reads, so it
    // is emptied even if it was found. No click handlers are attached then, and Clear and SetItem
    // return before they reach the null rewardItemWidget.
    if (!addButton || !iconNode || !redSprite || !nameLabel) {
        redSprite = nullptr;
        return;
    }
    rewardItemWidget = MakeRef<RewardItemWidget>(iconNode);
    // The label's text at this point is the caption of the empty slot; Clear puts it back after an
    // item's name has replaced it.
    originName = nameLabel->Text();
    OnClick(add, [this] { OnAdd(); });
    OnClick(icon, [this] { Clear(); });
}

// Honey fits by its kind; a flute by the status that its `Param1` names.
bool PerfectCatchPetItemSelectWidget::IsExpectantItem(const Ref<ItemConfig>& item) const {
    if (!item || item->ItemType != kind.itemType) {
        return false;
    }
    if (kind.itemType == eItemType::eIT_PetHoney) {
        return true;
    }
    const auto statusId = Truncate<std::uint32_t>(item->Param1);
    const Ref<StatusConfig> status = StatusConfigMgr::Instance().GetConfig(statusId, false);
    if (!status || status->StatusType != kind.statusType) {
        return false;
    }
    // Shiny and nature flutes match on the status type alone, while an individual-value status
    // must also carry the slot's number. A status of type eST_Individual with ExpiredParam 4 fits
    // only the slot of AddButton2.
    const bool takesAny = kind.statusType == eST_Character || kind.statusType == eST_Shiny;
    return takesAny || status->ExpiredParam == kind.expiredParam;
}

void PerfectCatchPetItemSelectWidget::Clear() {
    if (IsInert()) {
        return;
    }
    configId = 0;
    rewardItemWidget->Clear();
    // Hiding the icon is what empties the slot for HasItem, which looks at visibility and not at
    // configId.
    rewardItemWidget->SetVisible(false);
    nameLabel->SetText(originName);
    // The dot shows the bag as it is at this moment; it is worked out again only at the next
    // Clear.
    redSprite->SetActive(IsAnyHeld(*this));
}

void PerfectCatchPetItemSelectWidget::SetItem(const Ref<ItemConfig>& item) {
    if (IsInert()) {
        return;
    }
    // A null item counts as taking the item out.
    if (!item) {
        Clear();
        return;
    }
    configId = item->ID;
    rewardItemWidget->SetVisible(true);
    rewardItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item->ID,
                                                         ItemMgr::Instance().GetItemNumber(item->ID)));
    rewardItemWidget->SetNumberVisible(false);
    nameLabel->SetText(item->Name);
    redSprite->SetActive(false);
}

bool PerfectCatchPetItemSelectWidget::HasItem() const {
    return rewardItemWidget && rewardItemWidget->IsVisible();
}

// Also answers false for an inert slot, whose redSprite is null.
bool PerfectCatchPetItemSelectWidget::IsRedDotShown() const {
    return redSprite && redSprite->ActiveSelf();
}

void PerfectCatchPetItemSelectWidget::OnAdd() {
    // The dot stands in for a search of the bag. Without it, either nothing fitting was held at
    // the last Clear or the slot is already filled, and the picker stays shut.
    if (!IsRedDotShown()) {
        HintsUI::Instance().ShowByFormatMsgId("PerfectCatchPetItemSelectWidget_0", nameLabel->Text());
        return;
    }
    // The first callback fills the slot with the pick. The last one filters by the test that also
    // lights the dot, so the picker and the dot agree on what fits.
    ItemSelectFrameUI::Instance().ShowUI(
        {this, [this](Ref<ItemConfig> item) { SetItem(item); }}, nullptr,
        {this, [this](Ref<ItemConfig> item) { return IsExpectantItem(item); }});
}

PerfectCatchPetFlashContainer::PerfectCatchPetFlashContainer(Handle<Node> node) : UIView(std::move(node)) {}

void PerfectCatchPetFlashContainer::Reset() {
    cureentIndex = 0;
    explasedTime = 0;
}

void PerfectCatchPetFlashContainer::Run(float deltaTime) {
    explasedTime += deltaTime;
    // Subtracting the period instead of zeroing the timer keeps the overshoot: at 2.9 s, a frame
    // of 0.2 s leaves 0.1 s towards the next picture. One call moves on by at most one picture,
    // however long the frame was.
    if (explasedTime >= FLASH_TIME) {
        explasedTime -= FLASH_TIME;
        cureentIndex = (cureentIndex + 1) % kPictures;
        Refresh();
    }
}

void PerfectCatchPetFlashContainer::Refresh() {
    // Node names count from 1 and the index from 0, so index 1 shows FlashSprite2 and the
    // YesSprite of DotButton2.
    for (int picture = 0; picture < kPictures; ++picture) {
        const bool isShown = picture == cureentIndex;
        ShowIfPresent(Format("FlashSprite{0}", picture + 1), isShown);
        ShowIfPresent(Format("DotButton{0}/YesSprite", picture + 1), isShown);
        ShowIfPresent(Format("DotButton{0}/NoSprite", picture + 1), !isShown);
    }
}

void PerfectCatchPetUI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BgContainer/BackContainer"), this);
    flashContainer = MakeRef<PerfectCatchPetFlashContainer>(BindNode("FlashContainer"));
    const Handle<Node> center = BindNode("CenterContainer");
    honeySelectWidget = MakeSlot(center, kHoney);
    for (std::size_t flute = 0; flute < kFluteSlots.size(); ++flute) {
        fluteSelectWidgets[flute] = MakeSlot(center, kFluteSlots[flute]);
    }
    OnClick("CatchButton", [this] { Catch(); });
}

void PerfectCatchPetUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    backWidget->PreOpen();
    flashContainer->Reset();
    honeySelectWidget->Clear();
    for (const auto& flute : fluteSelectWidgets) {
        flute->Clear();
    }
    // The exchange empties pendingItem as it is handed over, so a later plain opening does not
    // place it again. Place ignores null, which leaves the slots empty.
    Place(std::exchange(pendingItem, nullptr));
}

void PerfectCatchPetUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void PerfectCatchPetUI::OnPreClose() {
    BaseUI::OnPreClose();
    backWidget->PreClose();
}

void PerfectCatchPetUI::Run() {
    BaseUI::Run();
    // The picture timer stands still while the window is hidden.
    if (IsVisible()) {
        flashContainer->Run(Time::DeltaTime());
    }
}

// The opening clears every slot, so the item waits for it when the window is not open yet.
void PerfectCatchPetUI::ShowByItemConfig(const Ref<ItemConfig>& item) {
    CheckLoadResource();
    if (IsVisible()) {
        Place(item);
        return;
    }
    // Stored before SetVisible, so OnPreOpen finds the item even if the opening runs inside that
    // call.
    pendingItem = item;
    SetVisible(true);
}

// Honey is tried first, then the flutes in table order, and the first slot that fits wins,
// replacing what it held. An item that fits no slot is dropped without a message.
void PerfectCatchPetUI::Place(const Ref<ItemConfig>& item) {
    if (!item) {
        return;
    }
    if (honeySelectWidget->IsExpectantItem(item)) {
        honeySelectWidget->SetItem(item);
        return;
    }
    for (const auto& flute : fluteSelectWidgets) {
        if (flute->IsExpectantItem(item)) {
            flute->SetItem(item);
            return;
        }
    }
}

void PerfectCatchPetUI::Catch() const {
    // Honey is required; flutes are optional.
    if (!honeySelectWidget->HasItem()) {
        HintsUI::Instance().ShowByMsgId("PerfectCatchPetUI_0");
        return;
    }
    MSG::MsgPerfectCatchPetUseItemReq request;
    request.honeyItemId = honeySelectWidget->GetItemConfigId();
    for (const auto& flute : fluteSelectWidgets) {
        // Empty slots are skipped, so the list holds from zero to eight ids, and a position in it
        // does not tell which slot the id came from.
        if (flute->HasItem()) {
            request.fluteItemIdList.push_back(flute->GetItemConfigId());
        }
    }
    NetMgr::Instance().SendMsg(MSG_PERFECTCATCHPET_USEITEM_REQ, request);
}

}  // namespace wm
