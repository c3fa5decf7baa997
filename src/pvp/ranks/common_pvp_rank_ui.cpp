/*
 * Runs one ranking window for several modes, with PVPType choosing the handler that fills the rows
 * and the own row shown under them. Opening notifies the handlers and then calls Refresh, which
 * sets the title, lets the mode's handler draw what it has and perhaps send a request, and updates
 * the own row. Row widgets sit in one pool that GetWidget grows on demand. An answer comes back
 * through OnGetRankRes, which restarts the wait before the next request.
 */
#include "pvp/ranks/common_pvp_rank_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/panel.h"
#include "hotupdate/il_object_model.h"
#include "pvp/arena/arena_rival_widgets.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/ranks/common_pvp_rank_handlers.h"
#include "pvp/ranks/common_pvp_rank_rows.h"

namespace wm {
namespace {

constexpr float kPetsX = 77;
constexpr float kPetsYOffset = 8;
constexpr const char* kScriptHandlers[] = {"LendaryDamagerRankUIHandler", "ConsortiaGymRankUIHandler"};
// The order follows Column in CommonPvpSelfRankContanier: rank, wins, damage, score. The label
// numbers run differently, so sorting these paths would mix up the columns.
constexpr const char* kColumnTitles[] = {"BgContainer/BlueSprite/Label4", "BgContainer/BlueSprite/Label3",
                                         "BgContainer/BlueSprite/Label6", "BgContainer/BlueSprite/Label7"};

}  // namespace

WM_WINDOW(CommonPvpRankUI);

void ICommonPvpRankUIHandler::OnGetRankRes(bool refresh) {
    last_req_timer = Time::Now();
    // Calls Refresh and not AutoRefresh, so drawing an answer does not pass through the request
    // check again.
    if (refresh) {
        Refresh();
    }
}

// The timer moves only with an answer, so in the program's first minute an opening draws without asking.
bool ICommonPvpRankUIHandler::AutoRefresh() {
    Refresh();
    // After an answer at second 100, a call at 130 only draws, while one at 160 asks, since 60 is
    // not below the limit. Asking leaves the timer alone, so later calls ask again until an answer
    // comes.
    if (Time::Now() - last_req_timer < REQUEST_LIMIT) {
        return false;
    }
    GetRankReq();
    return true;
}

void CommonPvpRankUI::ShowUI(int mode) {
    // Set before the window opens, because OnPreOpen draws by PVPType.
    PVPType = mode;
    SetVisible(true);
}

Ref<CommonPvpRankItemWidget> CommonPvpRankUI::GetWidget(int index) {
    // Fills every gap up to the index, so asking for row 4 of an empty pool makes five rows. A row
    // that HideWidgetsFrom switched off is returned still hidden.
    while (index >= rankItemList.Count()) {
        const Handle<Node> row = rowTemplate->Clone(itemGrid->GetNode());
        row->SetActive(true);
        rankItemList.push_back(MakeRef<CommonPvpRankItemWidget>(row));
    }
    return rankItemList[index];
}

void CommonPvpRankUI::HideWidgetsFrom(int index) {
    // Hidden rows stay in the pool for reuse: with ten made and seven in use, index 7 hides rows 7
    // to 9. A negative index hides them all.
    for (int row = std::max(index, 0); row < rankItemList.Count(); ++row) {
        rankItemList[row]->SetVisible(false);
    }
}

void CommonPvpRankUI::Reposition() {
    itemGrid->RequestReposition();
    itemGrid->Reposition();
}

void CommonPvpRankUI::ShowFormation(Vec3 worldPosition, const List<Ref<MSG::MsgPetInfo>>& pets) {
    rivalPetContainer->ShowWithPos(worldPosition, pets, kPetsX, kPetsYOffset);
}

void CommonPvpRankUI::Refresh() {
    titleLabel->SetText(cCrossFightType::TitleName(PVPType));
    // A script handler that the library lacks leaves its mode without rows.
    if (const Ref<ICommonPvpRankUIHandler> handler = handlerDict.Get(PVPType)) {
        // This runs the handler's own Refresh, which must not call back into this method, or the
        // two would recurse without end.
        handler->AutoRefresh();
    }
    RefreshSelfRow();
}

void CommonPvpRankUI::RefreshSelfRow() {
    // Two modes share row 0, and a mode without a case below gets no own row, so all three are
    // hidden before one is chosen.
    for (int row = 0; row < kShownSelfRows; ++row) {
        selfRankContainers[row]->SetVisible(false);
    }
    switch (PVPType) {
        case cCrossFightType::eCFT_NormalPvp:
            selfRankContainers[0]->RefreshCrossServPvp();
            break;
        case cCrossFightType::eCFT_Arena:
            selfRankContainers[1]->RefreshArenaWorld();
            break;
        case cCrossFightType::eCFT_HonorPvp:
            selfRankContainers[2]->RefreshHonorPvp();
            break;
        case cCrossFightType::eCFT_ConsortiaGym:
            selfRankContainers[0]->RefreshConsortiaGym();
            break;
        default:
            break;
    }
}

void CommonPvpRankUI::OnInitUICtrl() {
    itemGrid = Bind<Grid>("NewScrollView/Grid");
    rowTemplate = BindNode("NewScrollView/Widget");
    rowTemplate->SetActive(false);
    titleLabel = Bind<Label>("BgContainer/TitleLabel");
    List<Handle<Label>> titles;
    for (const char* path : kColumnTitles) {
        titles.push_back(Bind<Label>(path));
    }
    const Handle<Panel> panel = itemGrid->GetNode()->GetInParent<Panel>();
    // Node names count from 1 and the list from 0, so SelfContainer1 becomes row 0. All the rows
    // receive the same title labels.
    for (int row = 1; row <= kSelfRows; ++row) {
        selfRankContainers.push_back(
            MakeRef<CommonPvpSelfRankContanier>(BindNode(Format("SelfContainer{0}", row)), panel, titles));
    }
    selfRankContainers.back()->SetVisible(false);
    rivalPetContainer = MakeRef<ArenaRivalPetContainer>(BindNode("ProxyPlayerPetContainer"));
    rivalPetContainer->SetVisible(false);
    CloseOnClick("BgContainer/CloseButton");
    CreateHandlers();
}

// Modes 4 and 5 belong to the script library, which may lack them.
void CommonPvpRankUI::CreateHandlers() {
    handlerDict.Set(cCrossFightType::eCFT_NormalPvp,
                    MakeRef<CrossServPvpRankUIHandler>(this, cCrossFightType::eCFT_NormalPvp));
    handlerDict.Set(cCrossFightType::eCFT_Arena, MakeRef<ArenaRankUIHandler>(this));
    handlerDict.Set(cCrossFightType::eCFT_HonorPvp, MakeRef<HonorPvpRankUIHandler>(this));
    int mode = cCrossFightType::eCFT_LendaryCome;
    for (const char* type : kScriptHandlers) {
        // Position in kScriptHandlers decides the mode: the first type takes eCFT_LendaryCome and
        // the second the number after it.
        handlerDict.Set(mode++, ILObjectModel::Create(type, Handle<CommonPvpRankUI>(this), rankItemList)
                                    .AsCLR<ICommonPvpRankUIHandler>());
    }
}

void CommonPvpRankUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Handlers of all modes are told, not just the current one, and before Refresh draws.
    for (const Ref<ICommonPvpRankUIHandler>& handler : handlerDict.Values()) {
        if (handler) {
            handler->OnPreOpen();
        }
    }
    Refresh();
}

void CommonPvpRankUI::OnPreClose() {
    for (const Ref<ICommonPvpRankUIHandler>& handler : handlerDict.Values()) {
        if (handler) {
            handler->OnPreClose();
        }
    }
    TBaseUI::OnPreClose();
}

}  // namespace wm
