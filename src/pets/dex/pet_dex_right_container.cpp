/*
 * Lists one entry for each dex number of the chosen generation and opens species from it by click
 * or by name. Refresh hooks refreshGrid to the generation filter and then sets the generation,
 * which triggers the rebuild. The rebuild fills the grid, the count and the selection, then has
 * PetDexInfoUI show a species. Grid entries and petDexIndexDict share the dex number as key, so a
 * form is first mapped to the species that stands for its number.
 */
#include "pets/dex/pet_dex_right_container.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/atlas.h"
#include "engine/gui/controls/input_field.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "engine/render/texture.h"
#include "pets/dex/pet_dex_config_mgr.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/dex/pet_dex_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/dex.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// The match runs from the first opening bracket to a closing one at the end: "Foo (A) (B)" becomes
// "Foo " with its space kept, while "Foo (A) B" stays whole.
const std::regex removeLastBracket(R"(\(.*\)\s*$)");

using Species = Ref<PetConfig>;

constexpr float kRowHeight = 115;
constexpr Vec3 kListStart{264, 155, 8};
constexpr float kSpringStrength = 50;
constexpr Color kGrey = Color::FromBytes(120, 120, 120);
constexpr Color kInColour = Color::FromBytes(255, 255, 255);
constexpr const char* kTitles[] = {"AgeTitleLabel", "RegionTitleLabel"};

// Generation 0 lists every row.
bool IsListed(const Species& row, std::uint32_t generation) {
    // The null test comes first, so an empty row of the order list is skipped instead of read.
    return row && (generation == 0 || row->Generation == generation);
}

// Maps each form of a dex number to the first of its group, and a species without a group to
// itself. A group must not be empty, as its front is taken unchecked.
Species Representative(const Species& species) {
    const Ref<List<Species>> forms =
        PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(static_cast<std::uint32_t>(species->ID));
    return forms ? forms->front() : species;
}

}  // namespace

void PetDexGridItem::Init(Handle<Node> node) {
    ListCell::Init(node);
    // The handler reads petCfg at the click, so a refilled entry opens its present species and one
    // never filled does nothing.
    OnClick("PetDexButton", [this] {
        if (petCfg) {
            PetDexInfoUI::Instance().ShowUI(petCfg, false);
        }
    });
}

// Returns the entry to the look of an unmet species. petCfg stays, and changes only in Refresh.
void PetDexGridItem::Clear() {
    ListCell::Clear();
    Bind<Sprite>("PetDexSprite")->SetColor(kGrey);
    ShowIfPresent("BallSprite", false);
    ShowIfPresent("UnBallSprite", true);
}

void PetDexGridItem::Refresh(const Species& species, const std::string& name) {
    Clear();
    petCfg = species;
    // Pads to three digits: 7 shows as 007, while 1234 keeps all four.
    Bind<Label>("NumLabel")->SetText(Format("{0:D3}", species->PetDex));
    // An empty name falls back to the species' own, which also covers a name that was nothing but
    // a bracketed part.
    Bind<Label>("NameLabel")->SetText(name.empty() ? species->Name : name);
    SetSelect(false);
    PetTool::SetPetDexIcon(Bind<Sprite>("PetDexSprite"), species);
    const Ref<MSG::MsgPetDexInfo> record =
        PetDexMgr::Instance().GetPetDexInfo(static_cast<std::uint32_t>(species->ID));
    // Setting the picture resets its tint, so the tint comes after it.
    Bind<Sprite>("PetDexSprite")->SetColor(record ? kInColour : kGrey);
    // Three looks result: no record gives grey and no ball, a met species gives colour and no
    // ball, a caught one gives colour and the ball.
    const bool isCaught = record && record->isCatched;
    ShowIfPresent("BallSprite", isCaught);
    ShowIfPresent("UnBallSprite", !isCaught);
}

// Gives 0 until the entry has been filled.
int PetDexGridItem::GetPetCfgID() const {
    return petCfg ? petCfg->ID : 0;
}

PetDexGenerationFliterUI::PetDexGenerationFliterUI(Handle<Node> node) : UIView(std::move(node)) {
    // Read before any choice overwrites the two labels, so that Reset can bring these texts back.
    defaultGenerationName = Bind<Label>("AgeTitleLabel/SortButton/SortLabel")->Text();
    defaultAreaName = Bind<Label>("RegionTitleLabel/SortButton/SortLabel")->Text();
    for (int title = 0; title < 2; ++title) {
        OnClick(Format("{0}/SortButton", kTitles[title]), [this, title] { Toggle(title); });
        for (int option = 1; option <= kOptions; ++option) {
            // Options count from 1 and generations from 0: button 1 chooses 0, which is all, and
            // button 8 chooses 7. Both drop-downs set the same generation.
            OnClick(Format("{0}/Container/SortButton{1}", kTitles[title], option),
                    [this, option] { setSelectedGeneration(static_cast<std::uint32_t>(option - 1)); });
        }
    }
}

// Goes through the setter, so it also raises OnGenerationChanged, even when the generation is the
// same as before.
void PetDexGenerationFliterUI::Refresh(const Species& species) {
    setSelectedGeneration(species->Generation);
}

// A generation past the options has no option label to show: the titles keep their texts.
void PetDexGenerationFliterUI::setSelectedGeneration(std::uint32_t generation) {
    // Stored before the callback runs, because refreshGrid reads it from here.
    Generation = generation;
    for (const char* title : kTitles) {
        ShowIfPresent(Format("{0}/Container", title), false);
        if (generation < kOptions) {
            const std::string option = Format("{0}/Container/SortButton{1}/SortLabel", title, generation + 1);
            Bind<Label>(Format("{0}/SortButton/SortLabel", title))->SetText(Bind<Label>(option)->Text());
        }
    }
    SelectTitle(-1);
    if (OnGenerationChanged) {
        // Runs a copy, so that a callback which leads to OnGenerationChanged being assigned anew
        // does not destroy the action under way.
        const Action<> changed = OnGenerationChanged;
        changed();
    }
}

// Restores the two texts only: Generation and the listed entries stay as they are.
void PetDexGenerationFliterUI::Reset() {
    Bind<Label>("AgeTitleLabel/SortButton/SortLabel")->SetText(defaultGenerationName);
    Bind<Label>("RegionTitleLabel/SortButton/SortLabel")->SetText(defaultAreaName);
}

void PetDexGenerationFliterUI::SetVisible(bool visible) {
    for (const char* title : kTitles) {
        ShowIfPresent(title, visible);
        // Panels are closed when showing as well as when hiding, so the titles never come back
        // with an open drop-down.
        ShowIfPresent(Format("{0}/Container", title), false);
    }
    SelectTitle(-1);
}

// Opening one panel closes the other, 1 - title turning 0 into 1 and 1 into 0, so at most one is
// open.
void PetDexGenerationFliterUI::Toggle(int title) {
    const std::string panel = Format("{0}/Container", kTitles[title]);
    const bool isOpening = !parentGO->Find(panel)->ActiveSelf();
    ShowIfPresent(panel, isOpening);
    ShowIfPresent(Format("{0}/Container", kTitles[1 - title]), false);
    SelectTitle(isOpening ? title : -1);
}

// Marks one title as open and the other as closed; -1 matches neither and marks both closed.
void PetDexGenerationFliterUI::SelectTitle(int selected) {
    for (int title = 0; title < 2; ++title) {
        ShowIfPresent(Format("{0}/SortButton/OnSprite", kTitles[title]), title == selected);
        ShowIfPresent(Format("{0}/SortButton/Sprite", kTitles[title]), title != selected);
    }
}

PetDexRightContainer::PetDexRightContainer(Handle<Node> node) : UIView(std::move(node)) {
    petDexGrid = MakeRef<UIGridTemplate<std::uint32_t, PetDexGridItem>>(Bind<Grid>("ScrollView/Grid"),
                                                                        BindNode("ScrollView/PetDexWidget"));
    petDexGenerationFliterUI = MakeRef<PetDexGenerationFliterUI>(BindNode("SearchContainer"));
    numLabel = Bind<Label>("SearchContainer/NumLabel");
    nameInput = Bind<InputField>("SearchContainer/SearchButton/NameInput");
    OnClick("SearchContainer/SearchButton", [this] { Search(); });
}

void PetDexRightContainer::Refresh(const Species& species) {
    if (!species) {
        return;
    }
    // Set before the filter is refreshed below, since the rebuild that this triggers looks for
    // petCfg to select its entry.
    petCfg = Representative(species);
    // The hook has to be in place before the next line, which raises it and so fills the list.
    petDexGenerationFliterUI->OnGenerationChanged = {this, [this] { refreshGrid(); }};
    petDexGenerationFliterUI->Refresh(petCfg);
    // Puts the search back to its closed state, with the field hidden and the titles shown. Search
    // relies on the two being opposite.
    nameInput->SetValue("");
    nameInput->GetNode()->SetActive(false);
    petDexGenerationFliterUI->SetVisible(true);
}

void PetDexRightContainer::PrepareIcons(const Species& species) {
    if (!species) {
        return;
    }
    // Takes the generation the same way as Refresh, so that the prepared rows are those that
    // refreshGrid will list.
    const std::uint32_t generation = Representative(species)->Generation;
    // Holds pointers to the names inside the species rows, for this call only. Each atlas is
    // entered once, however many rows share it.
    std::vector<const std::string*> atlases;
    for (const Species& row : PetDexConfigMgr::Instance().PetDexOrderList()) {
        if (IsListed(row, generation) && !row->AtlasName.empty() &&
            std::ranges::none_of(atlases,
                                 [&row](const std::string* name) { return *name == row->AtlasName; })) {
            atlases.push_back(&row->AtlasName);
        }
    }
    // With the alpha that a window's walk asks for, so that the entries take this very unpacking.
    for (const std::string* name : atlases) {
        if (const Ref<Atlas> atlas = UILogicToolMgr::Instance().GetAtlas(*name)) {
            atlas->GetTexture()->Prepare(Texture::Alpha::Premultiplied);
        }
    }
}

void PetDexRightContainer::ResetSelect(const Species& species, bool isScroll) {
    if (!species) {
        return;
    }
    const Species shown = Representative(species);
    // The old entry is unmarked first: when both are the same one, the reverse order would leave
    // it without its mark.
    if (curGridItem) {
        curGridItem->SetSelect(false);
    }
    // Empty when the species' number is not in the listed generation; then nothing stays selected.
    curGridItem = petDexGrid->GetValue(shown->PetDex);
    if (curGridItem) {
        curGridItem->SetSelect(true);
    }
    if (isScroll) {
        springBeginWhenPetContains(shown);
    }
}

bool PetDexRightContainer::IsSameDexWithCurrentSelect(std::uint32_t petId) const {
    if (!curGridItem) {
        return false;
    }
    const auto selected = static_cast<std::uint32_t>(curGridItem->GetPetCfgID());
    const Ref<List<Species>> forms = PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(petId);
    // The direct comparison answers for a species without a group, for which no list of forms
    // exists.
    return petId == selected || (forms && forms->Any([selected](const Species& row) {
               return static_cast<std::uint32_t>(row->ID) == selected;
           }));
}

std::string PetDexRightContainer::RemoveLastBracket(const std::string& name) {
    return std::regex_replace(name, removeLastBracket, "");
}

void PetDexRightContainer::refreshGrid() {
    // The keys left from the last fill name the entries to remove, so the dictionary is cleared
    // only after this loop.
    for (const std::uint32_t petDex : petDexIndexDict.Keys()) {
        petDexGrid->Remove(petDex, false);
    }
    petDexIndexDict.clear();
    // The former entry may belong to a number that is no longer listed; the loop below selects
    // anew.
    curGridItem = nullptr;
    const PetDexConfigMgr& dex = PetDexConfigMgr::Instance();
    const List<Species>& order = dex.PetDexOrderList();
    const std::uint32_t generation = petDexGenerationFliterUI->Generation;
    Species first;
    int met = 0;
    for (int index = 0; index < order.Count(); ++index) {
        const Species& row = order[index];
        if (!IsListed(row, generation)) {
            continue;
        }
        // The rows after this one, as many as its other forms, are passed over.
        const Ref<List<Species>> forms = dex.GetSameDexPetListByPetCfgId(static_cast<std::uint32_t>(row->ID));
        const bool hasForms = static_cast<bool>(forms);
        if (hasForms) {
            // With three forms at index 10 this gives 12, and the loop's own step goes on to 13.
            // It needs the forms of a number to stand next to each other in the order list.
            index += forms->Count() - 1;
        }
        // The count is taken before the insertion, so positions run from 0 in list order without
        // gaps for skipped rows.
        petDexIndexDict.Set(row->PetDex, petDexIndexDict.Count());
        Ref<PetDexGridItem> item = petDexGrid->GetValue(row->PetDex);
        if (!item) {
            item = petDexGrid->Add(row->PetDex, MakeRef<PetDexGridItem>());
        }
        // An entry that stands for several forms drops the bracketed ending; a species without
        // other forms keeps its full name.
        item->Refresh(row, hasForms ? RemoveLastBracket(row->Name) : row->Name);
        if (petCfg && row->PetDex == petCfg->PetDex) {
            item->SetSelect(true);
            curGridItem = item;
        }
        item->SetName(Format("{0:D3}", row->PetDex));
        first = first ? first : row;
        // Only the record of the listed species counts here, not those of its other forms.
        met += PetDexMgr::Instance().GetPetDexInfo(static_cast<std::uint32_t>(row->ID)) ? 1 : 0;
    }
    petDexGrid->RePositionNow();
    numLabel->SetText(Format("{0}/{1}", met, petDexIndexDict.Count()));
    // With no row listed the label reads 0/0, and the shown species and the scroll position stay.
    if (!first) {
        return;
    }
    // Keeps the current species if it fits the list: one of generation 3 stays under filter 3,
    // while filter 5 opens the first row listed.
    const Species shown = petCfg && petCfg->Generation == first->Generation ? petCfg : first;
    PetDexInfoUI::Instance().ShowUI(shown, false);
    // The first row has position 0, so this scrolls back to the start of the list.
    springBeginWhenPetContains(first);
}

// Does nothing for a species whose number is not listed.
void PetDexRightContainer::springBeginWhenPetContains(const Species& species) {
    const int* position = species ? petDexIndexDict.Find(species->PetDex) : nullptr;
    if (position) {
        // Each position moves the target up by one row: position 3 gives y = 155 + 3 * 115 = 500.
        petDexGrid->SpringBegin(kListStart + Vec3(0, static_cast<float>(*position) * kRowHeight, 0),
                                kSpringStrength);
    }
}

void PetDexRightContainer::Search() {
    const bool isShown = nameInput->GetNode()->ActiveSelf();
    const std::string text = nameInput->Value();
    // The button searches only with the field open and filled. Otherwise it swaps field and
    // titles: a first click opens the field, a click on the empty field closes it.
    if (!isShown || text.empty()) {
        nameInput->GetNode()->SetActive(!isShown);
        petDexGenerationFliterUI->SetVisible(isShown);
        return;
    }
    if (const Species found = PetDexConfigMgr::Instance().GetPetCfgByPetName(text)) {
        return PetDexInfoUI::Instance().ShowUIByForceRefresh(found, false);
    }
    // Escaped so that markup typed by the player appears in the hint as plain text.
    HintsUI::Instance().ShowByFormatMsgId("PetDexRightContainer_0", Markup::Escape(text));
}

}  // namespace wm
