/*
 * Runs a window that picks pets for another feature. Show() stores the feature's selector, opening
 * hands it a panel, and Refresh() passes the collection through the selector and the filter bar
 * into grid cells. A tap travels from the cell to onSelectAction(), where the selector edits
 * selectedPetObjIds and says whether to redraw; RefreshContainer() then shows the ids to the
 * selector. Clear() empties the cells, the pet snapshot, the node map and the chosen ids together
 * on closing.
 */
#include "pets/select/common_pet_select_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "pets/lists/pet_filter_widget.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr float kSpringStrength = 50;
constexpr Vec3 kListStart{-6, -126, 0};

}  // namespace

void CommonPetSelectGridItem::Init(Handle<Node> node) {
    ListCell::Init(node);
    petIconWidget = MakeRef<PetIconWidget>(node, false);
    OnClick("", [this] {
        if (petInfo) {
            // The local copy keeps the callable alive while it runs, even if the tap leads to this
            // cell being dropped from the grid.
            const auto action = onSelectAction;
            action(petInfo);
        }
    });
}

void CommonPetSelectGridItem::Refresh(const Ref<MSG::MsgPetInfo>& pet, bool isSelected, bool forbid,
                                      eCommonPetSelectSortType sort) {
    petInfo = pet;
    const Ref<PetConfig> species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
    if (!species) {
        // isForbid starts as true, so a new cell that stops here is passed over by SelectAll().
        return;
    }
    petIconWidget->Refresh(pet);
    petIconWidget->SetMark(isSelected);
    isForbid = forbid;
    ShowIfPresent("ForbidSprite", forbid);
    SetName(NameOf(*pet, species->Rank, sort));
}

// Computed as 32 bits, wrapping: the level's key overflows them.
std::string CommonPetSelectGridItem::NameOf(const MSG::MsgPetInfo& pet, ePetRank rank,
                                            eCommonPetSelectSortType sort) {
    constexpr std::uint32_t kKeyWeight = 10'000'000;
    constexpr std::uint32_t kRankWeight = 1'000'000;
    constexpr std::uint32_t kStarWeight = 100'000;
    const auto rankNumber = static_cast<std::uint32_t>(rank);
    const std::uint32_t star = pet.star;
    const std::uint32_t level = pet.level;
    std::uint32_t primary = 0;
    if (sort == eCommonPetSelectSortType::eCPSST_Quality) {
        primary = (10 - rankNumber) * kKeyWeight;
    } else if (sort == eCommonPetSelectSortType::eCPSST_Level) {
        // Level 50 gives 9,500,000,000, which wraps to 910,065,408. Levels 1 to 100 all lose the
        // same two multiples of 2^32, so a higher level still gets the smaller key.
        primary = (1000 - level) * kKeyWeight;
    } else if (sort == eCommonPetSelectSortType::eCPSST_Star) {
        primary = (100 - star) * kKeyWeight;
    }
    // Ties in the primary part go to the lower rank number, then more stars, then the higher
    // level. Level 50 with rank number 2 and 3 stars ends at 912,765,458.
    const std::uint32_t key = primary + 100 + rankNumber * kRankWeight + (10 - star) * kStarWeight - level;
    return std::to_string(static_cast<std::int32_t>(key));
}

WM_WINDOW(CommonPetSelectUI);

std::string CommonPetSelectUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void CommonPetSelectUI::Show(Ref<ICommonPetSelector> selector) {
    // Must be stored before the window becomes visible, because OnPreOpen() reads it.
    petSelector = std::move(selector);
    if (CheckLoadResource()) {
        SetVisible(true);
    }
}

void CommonPetSelectUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    petGrid = MakeRef<PetGrid>(Bind<Grid>("LeftContainer/ScrollView/Grid"),
                               BindNode("LeftContainer/ScrollView/PetButton"));
    // The first callback redraws from the snapshot; the second reads the collection again and
    // scrolls to the top.
    petFilterWidget = MakeRef<PetFilterWidget>(
        BindNode("LeftContainer"), [this] { Refresh(false); }, [this] { Refresh(true); });
    // Needs the grid built above, whose order the filter bar takes over.
    petFilterWidget->SetUIGridSortor(petGrid->GetUIGrid(), false);
    emptyTipLabel = Bind<Label>("LeftContainer/EmptyTipLabel");
    emptyTipLabel->SetText(MsgCfgTool::GetMessage("PetNewConvertUI_HasNoPets"));
    rightContainer = BindNode("RightContainer");
    CloseOnClick("BgContainer/BackBgSperite/CloseButton");
    CloseOnClick("BgContainer/BgSprite");
}

void CommonPetSelectUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    petFilterWidget->Reset();
    Handle<Node> panel;
    if (petSelector) {
        // The panel is looked up by name among the direct children. Without a match the selector
        // gets an empty handle, and it must cope with that.
        const std::string name = petSelector->GetParentGOName();
        for (const Handle<Node>& child : rightContainer->Children()) {
            if (child->Name() == name) {
                panel = child;
            }
        }
        // The selector gets its panel first, then its opening call, and only then the
        // RefreshContainer() at the end of Refresh().
        petSelector->InitContainer(panel);
        petSelector->OnPreOpen();
    }
    Refresh(true);
}

void CommonPetSelectUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // The selector's Clear() runs before its OnPreClose(), so the chosen ids are already gone when
    // it hears of the closing. The window keeps the selector until the next Show().
    Clear();
    if (petSelector) {
        petSelector->OnPreClose();
    }
}

void CommonPetSelectUI::Refresh(bool isReposition) {
    if (!petSelector) {
        return;
    }
    // A rebuild drops cells, node map and snapshot together. A plain redraw keeps all three, so
    // pets gained since the last rebuild do not appear yet.
    if (isReposition) {
        petFilterWidget->SetSortContainerVisible(false);
        petGrid->RemoveAll();
        petFilterWidget->TransformToPetInfoDict().clear();
        allPetInfos =
            PetMgr::Instance().GetAllPetInfo(true).FindAll([](const Pet& pet) { return !pet->isEgg; });
    }
    int position = 0;
    for (const Pet& pet : allPetInfos) {
        // A pet must pass both filters. A chosen pet that is hidden here keeps its id in the
        // selection.
        if (!petSelector->Fliter(pet) || !petFilterWidget->Filter(pet)) {
            continue;
        }
        const bool isSelected = selectedPetObjIds.Contains(pet->petObjId);
        const bool isForbid = petSelector->IsForbid(pet);
        // Cells are reused by position, which counts listed pets only: if the second of three pets
        // is filtered out, the others take positions 0 and 1.
        Ref<CommonPetSelectGridItem> item = petGrid->GetValue(position);
        if (!item) {
            item = petGrid->Add(position, MakeRef<CommonPetSelectGridItem>(
                                              Action<Pet>{this, &CommonPetSelectUI::onSelectAction}));
        }
        // A reused cell may now show another pet, so its node is mapped again before the grid is
        // laid out.
        petFilterWidget->TransformToPetInfoDict().Set(item->GetSceneNode(), pet);
        item->Refresh(pet, isSelected, isForbid, eCommonPetSelectSortType::eCPSST_Level);
        ++position;
    }
    // A redraw in place keeps the entries past the new count as they were; a rebuild drops them.
    emptyTipLabel->GetNode()->SetActive(position == 0);
    petGrid->RePositionNow();
    if (isReposition) {
        petFilterWidget->SetSortContainerVisible(false);
        petGrid->SpringBegin(kListStart, kSpringStrength);
    }
    // Comes last, so the selector's panel sees the same ids that the cells were just marked with.
    petSelector->RefreshContainer(selectedPetObjIds, isReposition);
}

void CommonPetSelectUI::SelectAll() {
    // The old selection is replaced, not extended, and OnAdd() is not asked, so a limit that a
    // selector enforces there does not apply.
    selectedPetObjIds.clear();
    for (const Ref<CommonPetSelectGridItem>& item : petGrid->GetValues()) {
        if (item->GetPetInfo() && !item->IsForbid()) {
            selectedPetObjIds.push_back(item->GetPetInfo()->petObjId);
        }
    }
    Refresh(false);
}

void CommonPetSelectUI::onSelectAction(Ref<MSG::MsgPetInfo> pet) {
    if (!petSelector) {
        return;
    }
    // Chosen pets are recognised by object id, so a tap on one asks for its removal and a tap on
    // another for its addition.
    const bool isChanged = selectedPetObjIds.Contains(pet->petObjId)
                               ? petSelector->OnRemove(selectedPetObjIds, pet)
                               : petSelector->OnAdd(selectedPetObjIds, pet);
    // On false neither the cells nor the selector's panel is redrawn.
    if (isChanged) {
        Refresh(false);
    }
}

void CommonPetSelectUI::Clear() {
    petGrid->RemoveAll();
    // The map is keyed by the nodes of the cells just removed, so it is emptied along with them.
    petFilterWidget->TransformToPetInfoDict().clear();
    allPetInfos.clear();
    selectedPetObjIds.clear();
    if (petSelector) {
        petSelector->Clear();
    }
}

}  // namespace wm
