/*
 * Draws one pet's rune page in two halves: the slots the pet wears, with its stats and set
 * bonuses, and the bag, shown either as a table of rune types or as the list of one type. Refresh
 * redraws the worn half from a pet record and leaves the bag half as it stands, while
 * ShowBagContainer and showRuneContainer swap the bag's two views. The two halves meet in the rune
 * manager's events, which are heard from OnPreOpen to OnPreClose. runeType holds the type last
 * listed, so that an event can rebuild that list without being told which one it was.
 */
#include "pets/info/pet_rune_info_module.h"

#include <algorithm>

#include "config/common_rule_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "hotupdate/il_object_model.h"
#include "pets/info/pet_new_ui.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_bag.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "runes/rune_config.h"
#include "runes/rune_local_save.h"
#include "runes/rune_mgr.h"
#include "runes/rune_tool.h"
#include "runes/tab/rune_bag_order.h"
#include "runes/tab/rune_handle_containers.h"
#include "runes/tab/rune_suit_info_container.h"
#include "runes/tab/rune_tab_cells.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr int kLeastCells = 8;
// Cell names are numbers that carry the order of the list. Both starts have six digits, so the
// names sort alike as text and as numbers, and a filler's name comes after every rune's.
constexpr int kFirstRuneName = 100001;
constexpr int kFirstFillerName = 999000;
constexpr float kSpringStrength = 50;
constexpr Vec3 kListStart{-38, 29, 0};

// At least eight cells, and above that the next even number, since ListFillers needs an even count
// to split in halves: 5 runes give 8 cells, 9 give 10 and 10 stay 10.
int CellCount(int runeCount) {
    return runeCount <= kLeastCells ? kLeastCells : runeCount + runeCount % 2;
}

}  // namespace

PetRuneInfoModule::PetRuneInfoModule(Handle<Node> node) : IPetInfoModule(std::move(node)) {
    bagContainerGO = BindNode("BagContainer");
    runeContainerGO = BindNode("RuneContainer");
    equipContainerGO = BindNode("EquipContainer");
    topContainer = BindNode("TopContainer");
    numericContainer = BindNode("NumBgContainer");
    // The nodes are numbered from 1 but the list is filled from 0, so AttrTitleLabel1 shows
    // kPetValueTypes[0]. Refresh relies on both following the order of that array.
    for (int number = 1; number <= static_cast<int>(std::size(kPetValueTypes)); ++number) {
        const std::string line = Format("NumBgContainer/AttrContainer/AttrTitleLabel{0}", number);
        attrLabels.push_back({Bind<Label>(line + "/FromLabel"), Bind<Label>(line + "/ToLabel")});
    }
    for (std::uint32_t slot = 1; slot <= kRuneSlotCount; ++slot) {
        runeWidgetDict.Set(slot, MakeRef<EquipRuneWidget>(
                                     BindNode(Format("EquipContainer/RuneButton{0}", slot)), slot,
                                     EquipRuneWidget::ClickAction{this, &PetRuneInfoModule::OnSlotClicked}));
    }
    for (int number = 1; number <= RuneSuitInfoContainer::kLineCount; ++number) {
        suitAddLabelList.push_back(Bind<Label>(Format("EquipContainer/SuitAddLabel{0}", number)));
    }
    numberLabel = Bind<Label>("BagContainer/NumberContainer/NumberLabel");
    // The table has as many type buttons as the pet has slots, and a button's number is cast
    // straight to its rune type, so the types on offer must run from 1 without a gap.
    for (std::uint32_t type = 1; type <= kRuneSlotCount; ++type) {
        bagRuneButtonList.push_back(MakeRef<BagRuneButtonWidget>(
            BindNode(Format("BagContainer/ScrollView/Table/RuneWidget{0}/RuneButton", type)),
            static_cast<eRuneTypeDef>(type),
            [this](eRuneTypeDef chosen) { showRuneContainer(chosen, true); }));
    }
    runeWidgetGrid = MakeRef<UIGridTemplate<std::string, RuneBagItemWidget>>(
        Bind<Grid>("RuneContainer/RuneContainer/ScrollView/Grid"),
        BindNode("RuneContainer/RuneContainer/ScrollView/RuneWidget"));
    suitNumberLabel = Bind<Label>("RuneContainer/SuitNumberLabel");
    suitAddLabel = Bind<Label>("RuneContainer/SuitAddLabel");
    equipHandleContainer = MakeRef<EquipRuneHandleContainer>(BindNode("EquipRuneHandleContainer"));
    bagHandleContainer = MakeRef<BagRuneHandleContainer>(BindNode("BagRuneHandleContainer"));
    runeSuitInfoContainer = MakeRef<RuneSuitInfoContainer>(equipContainerGO);
    OnClick("RuneContainer/CloseButton", [this] { ShowBagContainer(true); });
    changeButton = OnClick("EquipContainer/ChangeButton", [this] { OpenChangeWindow(); })->GetNode();
    OnClick("TopContainer/NumButton",
            [this] { numericContainer->SetActive(!numericContainer->ActiveSelf()); });
    OnClick("TopContainer/TipButton", [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::PetRune); });
    // The button is looked up first because a layout may lack it; where it exists it is wired like
    // ChangeButton and starts hidden.
    if (const Handle<Node> tip2 = parentGO->Find("TopContainer/TipButton2")) {
        OnClick("TopContainer/TipButton2", [this] { OpenChangeWindow(); });
        tip2->SetActive(false);
    }
}

PetRuneInfoModule::~PetRuneInfoModule() = default;

void PetRuneInfoModule::OpenChangeWindow() {
    // The rune-set window lives in the script library; without it the buttons do nothing.
    ILObjectModel::GetSingleInstance("RuneChangeUI").Invoke("Show", msgPetInfo);
}

void PetRuneInfoModule::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    // Only the base class's Clear is called: this class's own would also hide both bag views, and
    // a sync of the pet would then close the list the player is browsing.
    IPetInfoModule::Clear();
    IPetInfoModule::Refresh(pet);
    equipHandleContainer->SetVisible(false);
    bagHandleContainer->SetVisible(false);
    numericContainer->SetActive(false);
    topContainer->SetActive(true);
    for (int index = 0; index < attrLabels.Count(); ++index) {
        const ePetValueType stat = kPetValueTypes[index];
        attrLabels[index].from->SetText(Format("{0}", PetMath::GetPetAttrValueNoRuneAdd(stat, pet)));
        attrLabels[index].to->SetText(Format("{0}", PetMath::GetAttrValue(stat, pet)));
    }
    // Emptied first, because the loop below touches only slots that have a rune; one whose rune
    // was taken off would otherwise keep its old picture.
    for (const Ref<EquipRuneWidget>& slot : runeWidgetDict.Values()) {
        slot->Clear();
    }
    // Reads msgPetInfo and not the argument, and this class never assigns that field itself, so
    // the base Refresh has to come before it.
    suitAddListHandle();
    for (const Ref<MSG::MsgRuneDataInfo>& rune : pet->runeData) {
        // A rune for no slot is drawn nowhere.
        if (const Ref<EquipRuneWidget> slot = runeWidgetDict.Get(rune->pos)) {
            slot->Refresh(rune);
        }
    }
    runeSuitInfoContainer->Refresh(pet);
    if (runeSuitInfoContainer->IsSuitChanged()) {
        EffectTool::PlayUIEffectOnce(equipContainerGO, "UI_RuneSuit");
    }
    changeButton->SetActive(true);
}

// Writes one line for each complete set worn, until the labels run out. With a set size of 2 and
// worn types A, B, A, A, A, the first and third runes make one line, B alone makes none, and the
// fourth and fifth make a second line for A.
void PetRuneInfoModule::suitAddListHandle() {
    for (const Handle<Label>& label : suitAddLabelList) {
        label->SetText("");
    }
    if (!msgPetInfo) {
        return;
    }
    const List<Ref<MSG::MsgRuneDataInfo>>& runes = msgPetInfo->runeData;
    List<bool> counted(runes.size(), false);
    int line = 0;
    for (int first = 0; first < runes.Count() && line < suitAddLabelList.Count(); ++first) {
        if (counted[first]) {
            continue;
        }
        counted[first] = true;
        const auto type = static_cast<eRuneTypeDef>(runes[first]->runeType);
        const Ref<RuneTypeConfig> row = RuneTypeConfigMgr::Instance().GetConfig(type);
        // A type without a config row has no set size, so its runes are passed over one by one.
        if (!row) {
            continue;
        }
        std::uint32_t group = 1;
        // Starts at the first rune itself so that the size check also runs for a group of one; a
        // type whose set size is 1 would otherwise need a later rune to complete it.
        for (int next = first; next < runes.Count() && line < suitAddLabelList.Count(); ++next) {
            if (next != first && !counted[next] && runes[next]->runeType == runes[first]->runeType) {
                counted[next] = true;
                ++group;
            }
            // A set ends its group: the next set of the type starts from its own first rune, after the
            // other types met meanwhile.
            if (group >= row->SuitNumber) {
                suitAddLabelList[line++]->SetText(
                    Format("{0} +{1}%", MsgCfgTool::GetRuneTypeSuitName(type), row->SuitPercent));
                break;
            }
        }
    }
}

// Does not depend on the selected pet: new runes light the tab whichever pet is shown, or none.
bool PetRuneInfoModule::IsHaveRedPoint() const {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Rune) &&
           RuneLocalSave::Instance().GetNewRuneSize() > 0;
}

void PetRuneInfoModule::OnSystemFunctionUpdateAction() {
    IPetInfoModule::OnSystemFunctionUpdateAction();
    equipHandleContainer->OnSystemFunctionUpdateAction();
    bagHandleContainer->OnSystemFunctionUpdateAction();
}

// Also serves an egg, which has no rune page. Refresh later brings back the top row and the change
// button, but the bag views return only through ShowBagContainer.
void PetRuneInfoModule::Clear() {
    IPetInfoModule::Clear();
    for (const Ref<EquipRuneWidget>& slot : runeWidgetDict.Values()) {
        slot->Clear();
    }
    bagContainerGO->SetActive(false);
    runeContainerGO->SetActive(false);
    topContainer->SetActive(false);
    changeButton->SetActive(false);
}

void PetRuneInfoModule::OnPreOpen() {
    IPetInfoModule::OnPreOpen();
    ShowBagContainer(true);
    RuneMgr& runes = RuneMgr::Instance();
    runes.OnRuneUpdateAction.Add(this, &PetRuneInfoModule::onRuneUpdateAction);
    runes.OnRuneRemoveAction.Add(this, &PetRuneInfoModule::onRuneRemoveAction);
    runes.OnRuneLockResAction.Add(this, &PetRuneInfoModule::onRuneLockResAction);
    runes.OnRuneEquip.Add(this, &PetRuneInfoModule::onRuneEquip);
}

// The window closes its pages when tabs are switched, not when it closes itself, so these
// subscriptions and runeType can outlast the window until the next switch.
void PetRuneInfoModule::OnPreClose() {
    IPetInfoModule::OnPreClose();
    RuneMgr& runes = RuneMgr::Instance();
    runes.OnRuneUpdateAction.RemoveAll(this);
    runes.OnRuneRemoveAction.RemoveAll(this);
    runes.OnRuneLockResAction.RemoveAll(this);
    runes.OnRuneEquip.RemoveAll(this);
    // Without this reset, a rune event after the next opening would replace the type table, which
    // OnPreOpen shows, with the list browsed before.
    runeType = eRuneTypeDef::eRDT_None;
    runeSuitInfoContainer->Clear();
}

// Exactly one of the two views is active afterwards. The new marks are read each time the table is
// shown, so they are current after coming back from a list.
void PetRuneInfoModule::ShowBagContainer(bool isShowBag) {
    bagContainerGO->SetActive(isShowBag);
    runeContainerGO->SetActive(!isShowBag);
    if (!isShowBag) {
        return;
    }
    for (const Ref<BagRuneButtonWidget>& button : bagRuneButtonList) {
        button->SetNewMark(RuneMgr::Instance().IsHaveNewRune(button->GetRuneType()));
    }
}

// Rebuilds the list of one type. A cell is keyed by its rune's id, so a rune that stays keeps its
// cell across updates and only its name and content change.
void PetRuneInfoModule::showRuneContainer(eRuneTypeDef type, bool isReposition) {
    numberLabel->SetText(Format("{0}/{1}", RuneMgr::Instance().GetTotalNumber(), kRuneBagCapacity));
    ShowBagContainer(false);
    runeType = type;
    if (const Ref<RuneTypeConfig> row = RuneTypeConfigMgr::Instance().GetConfig(type)) {
        suitNumberLabel->SetText(MsgCfgTool::GetMsgCfgFormat(
            "PetUI_Rune_SuitNameNumber", MsgCfgTool::GetRuneTypeName(type), row->SuitNumber));
        suitAddLabel->SetText(Format("{0} +{1}%", MsgCfgTool::GetRuneTypeSuitName(type), row->SuitPercent));
    } else {
        suitNumberLabel->SetText(MsgCfgTool::GetRuneTypeName(type));
        suitAddLabel->SetText("");
    }
    const List<BagRune> runes = RunesOfType(type);
    List<std::string> keys;
    for (const BagRune& entry : runes) {
        keys.push_back(entry.rune->runeId);
    }
    // Drops the cells of runes that left and also the fillers of the last drawing, whose keys are
    // small numbers such as 0 and 1; rune ids must therefore never look like those.
    runeWidgetGrid->DeleteNoInList(keys);
    for (int place = 0; place < runes.Count(); ++place) {
        const Ref<RuneBagItemWidget> cell = runeWidgetGrid->GetOrAdd(keys[place]);
        cell->SetOnClick([this](std::uint32_t bagIndex, Ref<MSG::MsgRuneDataInfo> rune) {
            bagHandleContainer->ShowUI(bagIndex, rune);
        });
        cell->Refresh(runes[place].bagIndex, runes[place].rune);
        // Named by place, not by rune: the first is 100001, the second 100002. A kept cell is
        // renamed when runes before it come or go, so this has to precede RePositionNow.
        cell->SetName(Format("{0}", place + kFirstRuneName));
    }
    ListFillers(runes.Count(), CellCount(runes.Count()));
    runeWidgetGrid->RePositionNow();
    // Only a type picked from the table scrolls back to the start; a redraw after a rune event
    // must not pull the player away from where they were.
    if (isReposition) {
        runeWidgetGrid->SpringBegin(kListStart, kSpringStrength);
    }
}

void PetRuneInfoModule::ListFillers(int runeCount, int cellCount) {
    // Two counters, so that the fillers of an odd list begin in its second column.
    int first = 1;
    // Starts just past the first half, so the two counters never give the same name. With 3 runes
    // in 8 cells the five fillers become 999005, 999001, 999006, 999002 and 999007; with 4 runes
    // they begin at 999001.
    int second = cellCount / 2 + 1;
    bool takeFirst = runeCount % 2 == 0;
    for (int filler = 0; filler < cellCount - runeCount; ++filler) {
        const Ref<RuneBagItemWidget> cell = runeWidgetGrid->GetOrAdd(Format("{0}", filler));
        cell->Clear();
        cell->SetName(Format("{0}", kFirstFillerName + (takeFirst ? first++ : second++)));
        takeFirst = !takeFirst;
    }
}

void PetRuneInfoModule::OnSlotClicked(std::uint32_t slot, const Ref<MSG::MsgRuneDataInfo>& rune) {
    const Ref<MSG::MsgPetInfo>& pet = PetNewUI::Instance().GetCurrenctPetInfo();
    if (pet) {
        // Slots count from 1 here but the menu takes an index from 0, so the first slot is passed
        // as 0.
        equipHandleContainer->ShowUI(pet, slot - 1, rune);
    }
}

// The event's number is ignored and the whole list is read again; until a type has been picked
// there is no list to rebuild.
void PetRuneInfoModule::onRuneUpdateAction(std::uint32_t) {
    if (runeType != eRuneTypeDef::eRDT_None) {
        showRuneContainer(runeType, false);
    }
}

void PetRuneInfoModule::onRuneRemoveAction(std::uint32_t) {
    if (runeType != eRuneTypeDef::eRDT_None) {
        showRuneContainer(runeType, false);
    }
}

// Only a menu that is open is redrawn, as a hidden one gets its rune afresh from ShowUI.
void PetRuneInfoModule::onRuneLockResAction(Ref<MSG::MsgRuneLockRes>) {
    if (bagHandleContainer->IsVisible()) {
        bagHandleContainer->Refresh();
    }
    if (equipHandleContainer->IsVisible()) {
        equipHandleContainer->Refresh();
    }
}

// The position comes from the bag menu, which remembers it, not from the reply; a position without
// a slot plays nothing. The slot's new rune is drawn by Refresh, not here.
void PetRuneInfoModule::onRuneEquip(Ref<MSG::MsgRuneEquipRes>) {
    if (const Ref<EquipRuneWidget> slot = runeWidgetDict.Get(bagHandleContainer->LastRunePos())) {
        slot->PlayEffect();
    }
}

}  // namespace wm
