#include "app/debug/gm_ui.h"

#include "app/debug/gm_mgr.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "core/local_save.h"
#include "engine/base/text.h"
#include "engine/gui/controls/input_field.h"
#include "pets/tables/pet_config.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"

namespace wm {
namespace {

constexpr std::string_view kLastLineKey = "GMUI";
constexpr int kFirstPresetKey = 1000;

// After the button for the degree items, labelled "GMUI_1" and so on.
constexpr const char* kPresetCommands[] = {
    "additem 100124 999", "additem 200014 999", "additem 100001 100",
    "additem 70002 100",  "createplayer 50",    "fighttest 1",
};

constexpr std::string_view kHeadStartLine = "tvajykfk";
constexpr const char* kHeadStartCommands[] = {
    "addpet 1 100", "setlv 80", "openallfunc", "passquest 3034", "adddiamond 99999999", "addgold 99999999",
};

constexpr std::pair<int, int> kDegreeItemRanges[] = {{101300, 101329}, {101400, 101417}, {101500, 101517}};

void onGetAllAddDegreeItem() {
    for (const auto& [first, last] : kDegreeItemRanges) {
        for (int itemId = first; itemId <= last; ++itemId) {
            GMMgr::Instance().SendMsg(Format("additem {0} 100", itemId));
        }
    }
}

// Sends "<verb> <id> <count>" for each row whose name holds the fragment, and tells whether there was one.
template <class Table>
bool SendForEachNamed(const Table& table, std::string_view verb, std::string_view fragment,
                      std::string_view count) {
    bool found = false;
    for (const auto& [id, row] : table.config) {
        if (Contains(row->Name, fragment)) {
            GMMgr::Instance().SendMsg(Format("{0} {1} {2}", verb, id, TryParse<int>(count).value_or(1)));
            found = true;
        }
    }
    return found;
}

// "p <name> <count>" stands for pets, and "<name> <count>" for items.
bool ExpandNames(const List<std::string>& words) {
    if (words.Count() == 3 && EqualsIgnoreCase(words[0], "p")) {
        SendForEachNamed(PetConfigMgr::Instance(), "addpet", words[1], words[2]);
        return true;
    }
    return words.Count() == 2 && SendForEachNamed(ItemConfigMgr::Instance(), "additem", words[0], words[1]);
}

void StartGuide(const List<std::string>& words) {
    const Ref<NormalGuideModule> guide = GuideMgr::Instance().GetGuideModule<NormalGuideModule>();
    if (words.Count() > 1 && guide) {
        if (const auto guideType = TryParse<std::uint32_t>(words[1])) {
            guide->GuideHandle(*guideType);
        }
    }
}

}  // namespace

WM_WINDOW(GMUI);

void GMUI::OnInitUICtrl() {
    gmInput = Bind<InputField>("InputContainer/GmMsgInput");
    OnClick("InputContainer/SendMsgButton", [this] { OnSend(); });
    CloseOnClick("BlurButton");
    gmGrid = MakeRef<UIGridTemplate<int, GMGridItem>>(Bind<Grid>("ButtonContainer/Scroll View/Grid"),
                                                      BindNode("ButtonContainer/Scroll View/NewButton"));
    AddPresets();
}

void GMUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    gmInput->SetFocused(true);
    gmInput->SetValue(LocalSave::GetString(kLastLineKey));
}

void GMUI::AddPresets() {
    const auto add = [this](const auto& commandOrAction) {
        const int place = gmGrid->GetCount();
        const std::string caption = MsgCfgTool::GetMessage(Format("GMUI_{0}", place));
        gmGrid->Add(kFirstPresetKey + place, MakeRef<GMGridItem>(caption, commandOrAction))->SetOrder(place);
    };
    add(Action<>(onGetAllAddDegreeItem));
    for (const char* command : kPresetCommands) {
        add(std::string(command));
    }
}

void GMUI::OnSend() {
    const std::string line = gmInput->Value();
    if (!line.empty() && !CheckLocalGM(line)) {
        GMMgr::Instance().SendMsg(line);
        LocalSave::SetString(kLastLineKey, line);
    }
    SetVisible(false);
}

bool GMUI::CheckLocalGM(const std::string& line) {
    if (line == kHeadStartLine) {
        for (const char* command : kHeadStartCommands) {
            GMMgr::Instance().SendMsg(command);
        }
        return true;
    }
    const List<std::string> words = Split(line, ' ');
    if (ToLower(line).starts_with("startguide")) {
        StartGuide(words);
        return true;
    }
    if (!ExpandNames(words)) {
        return false;
    }
    LocalSave::SetString(kLastLineKey, line);
    return true;
}

}  // namespace wm
