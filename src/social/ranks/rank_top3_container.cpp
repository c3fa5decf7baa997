/*
 * Draws the first three rows of a rank list, and has a compact form for one row.
 * `RankTop3Container` passes a list to its entries, where `RefreshDict` picks by rank type the
 * method that reads that list's row class. A drawn row does not build its model: it leaves a
 * request in `wantedModel`, which `ShowModel` takes, at once for the first place and from a task
 * for the others. Closing has to drop both the task and the requests. `RankTop3PlayerContainer`
 * stands apart: it is handed its row and shows the number through `RankValueContainer`.
 */
#include "social/ranks/rank_top3_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/guild/guild_rank.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/player/player_star_container.h"
#include "social/ranks/consortia_rank_module.h"
#include "social/ranks/rank_drawing.h"
#include "social/ranks/rank_module.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/proxy_player_mgr.h"
#include "world/preview/model_preview_widget.h"

namespace wm {
namespace {

constexpr float kModelScale = 0.8F;
constexpr std::uint32_t kModelTextureEdge = 600;

// Null when the module does not serve this row class, or when it gives no row at that index, so
// the refreshers need one check for both. `index` is the place itself, from 1, not an offset from
// 0.
template <class Row>
Ref<Row> RowAt(const IRankModule& module, int index) {
    const auto* rows = dynamic_cast<const RankModule<Row>*>(&module);
    return rows ? rows->GetRankInfo(index) : nullptr;
}

}  // namespace

RankTopContainer::RankTopContainer(Handle<Node> node, int index) : UIView(std::move(node)), index(index) {
    using enum eRankType;
    // An empty title is the mark that the value has an icon instead; `SetValue` tests for it. A
    // type with a title shows that text and no icon.
    for (eRankType type : {eRT_FightPower, eRT_PetDex, eRT_Consortia}) {
        ValueTitleDict.Set(type, std::string());
    }
    ValueTitleDict.Set(eRT_CrossServPvp, MsgCfgTool::GetMessage("RankContainer_15"));
    ValueTitleDict.Set(eRT_PvpLeague, MsgCfgTool::GetMessage("CommonPvpRankUI_0"));
    ValueTitleDict.Set(eRT_ArenaPvp, MsgCfgTool::GetMessage("RankContainer_15"));
    emptyBody = BindNode("EmptyBody");
    infoBody = BindNode("InfoBody");
    nameLabel = Bind<Label>("InfoBody/NameLabel");
    lvLabel = Bind<Label>("InfoBody/LvLabel");
    valueBody = BindNode("InfoBody/ValueBody");
    valueLabel = Bind<Label>("InfoBody/ValueBody/ValueLabel");
    valueSprite = Bind<Sprite>("InfoBody/ValueBody/ValueSprite");
    valueNameLabel = Bind<Label>("InfoBody/ValueBody/ValueNameLabel");
    searchButton = BindNode("InfoBody/SearchButton");
    consortia = BindNode("InfoBody/Consortia");
    consortiaLevel = Bind<Label>("InfoBody/Consortia/ConsortiaLevel");
    consortiaIcon = Bind<Sprite>("InfoBody/Consortia/IconScale/ConsortiaIcon");
    chairmanName = Bind<Label>("InfoBody/Consortia/Chairman/ChairmanName");
    pvpLeagueBody = BindNode("InfoBody/PvpLeagueBody");
    pvpLeagueIcon = Bind<Sprite>("InfoBody/PvpLeagueBody/Icon");
    starContainer =
        std::make_unique<PlayerStarContainer>(BindNode("InfoBody/PvpLeagueBody/PlayerStarContainer"));
    previewWidget = std::make_unique<ModelPreviewWidget>(Bind<TextureWidget>("InfoBody/PlayerTexture"));
    BindEvent();
}

void RankTopContainer::BindEvent() {
    using enum eRankType;
    // Fight power and dex share one row class and so one method. A type left out here, such as 3,
    // ends as an empty place in `Refresh`.
    RefreshDict.Set(eRT_FightPower, &RankTopContainer::RefreshNormal);
    RefreshDict.Set(eRT_PetDex, &RankTopContainer::RefreshNormal);
    RefreshDict.Set(eRT_Consortia, &RankTopContainer::RefreshConsortia);
    RefreshDict.Set(eRT_ArenaPvp, &RankTopContainer::RefreshArenaPvp);
    RefreshDict.Set(eRT_PvpLeague, &RankTopContainer::RefreshPvpLeague);
    RefreshDict.Set(eRT_CrossServPvp, &RankTopContainer::RefreshCrossServPvp);
}

// Defined here because the header only declares the preview and star classes, and their
// `unique_ptr` members need the full types to delete them.
RankTopContainer::~RankTopContainer() = default;

void RankTopContainer::OnPreOpen() {
    previewWidget->OnPreOpen();
}

void RankTopContainer::OnPreClose() {
    // Drops a request not built yet, so that a later `ShowModel` cannot build a model from before
    // the close.
    wantedModel = nullptr;
    previewWidget->OnPreClose();
}

void RankTopContainer::Refresh(eRankType type, const Ref<IRankModule>& module) {
    // The last list's request goes first: a refresher that finds no row returns before `SetModel`,
    // and would leave the old leader waiting to be built.
    wantedModel = nullptr;
    curRankType = type;
    // Undoes what the last type's refresher switched, since one entry serves all types. After the
    // guild list, for example, the level and the search button are off and the guild part is on.
    Individualization();
    // `module` is dereferenced without a check, so it must not be null for a type in the
    // dictionary.
    if (const Refresher* refresh = RefreshDict.Find(type)) {
        (this->**refresh)(*module);
    } else {
        ShowEmptyBody();
    }
}

void RankTopContainer::Individualization() {
    lvLabel->GetNode()->SetActive(true);
    valueBody->SetActive(true);
    consortia->SetActive(false);
    pvpLeagueBody->SetActive(false);
    searchButton->SetActive(true);
    ShowInfoBody();
}

void RankTopContainer::ShowEmptyBody() {
    emptyBody->SetActive(true);
    infoBody->SetActive(false);
}

void RankTopContainer::ShowInfoBody() {
    emptyBody->SetActive(false);
    infoBody->SetActive(true);
}

void RankTopContainer::SetValue(const std::string& text) {
    const std::string title = ValueTitleDict.Get(curRankType);
    // Title and icon exclude each other. For 1200 arena points the title is the text of
    // `RankContainer_15`, the sprite is off and the label reads 1200; for fight power the title is
    // empty and the sprite is on.
    valueSprite->SetEnabled(title.empty());
    valueLabel->SetText(text);
    if (title.empty()) {
        // The node's own scale is read before the icon changes and written back after, so a scale
        // that `SetValueIcon` may set does not last.
        const float scale = valueSprite->GetNode()->LocalScale().x;
        RankDrawing::SetValueIcon(valueSprite, curRankType);
        valueSprite->GetNode()->SetLocalScale(Vec3(scale));
    }
    // Set for an empty title too, which wipes the title of the type shown before.
    valueNameLabel->SetText(title);
}

void RankTopContainer::SetSearch(std::uint64_t playerId) {
    // The id is captured by value, so the button does not depend on the row object living on.
    searchButton->Get<Button>()->SetOnClick([playerId] {
        if (playerId != 0) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(playerId, eProxyPlayerType::Normal);
        }
    });
}

void RankTopContainer::RefreshNormal(const IRankModule& module) {
    const Ref<MSG::MsgRankItem> row = RowAt<MSG::MsgRankItem>(module, index);
    // Comes before the row check, so that an empty place gets id 0 in place of the last player's.
    SetSearch(row ? row->playerId : 0);
    if (!row) {
        ShowEmptyBody();
        return;
    }
    nameLabel->SetText(row->playerName);
    lvLabel->SetText(std::to_string(row->playerLv));
    SetValue(row->valueNumber);
    SetModel(row->avatarInfo, row->petInfo, row->roleType);
}

void RankTopContainer::RefreshArenaPvp(const IRankModule& module) {
    const Ref<MSG::MsgArenaRankItem> row = RowAt<MSG::MsgArenaRankItem>(module, index);
    SetSearch(row ? row->userId : 0);
    if (!row) {
        ShowEmptyBody();
        return;
    }
    nameLabel->SetText(row->name);
    lvLabel->SetText(std::to_string(row->lv));
    SetValue(row->arenaPoint);
    SetModel(row->avatarInfo, row->petInfo, row->roleType);
}

void RankTopContainer::RefreshCrossServPvp(const IRankModule& module) {
    const Ref<MSG::MsgCrossServerRankPlayerInfo> row =
        RowAt<MSG::MsgCrossServerRankPlayerInfo>(module, index);
    // The player sits one level below the row, and either may be missing; both cases end as an
    // empty place.
    const Ref<MSG::MsgCrossServerPlayerInfo> player = row ? row->serverPlayerInfo : nullptr;
    SetSearch(player ? player->playerId : 0);
    if (!player) {
        ShowEmptyBody();
        return;
    }
    nameLabel->SetText(player->name);
    lvLabel->SetText(std::to_string(player->lv));
    SetValue(row->pvpPoint);
    // This row carries a list of pets. Its first is shown, and an empty list gives null, which
    // leaves the player alone in the preview.
    SetModel(player->avatarInfo, player->petInfo.empty() ? nullptr : player->petInfo.front(),
             player->roleType);
}

void RankTopContainer::RefreshPvpLeague(const IRankModule& module) {
    const Ref<MSG::MsgPvpLeagueRankItem> row = RowAt<MSG::MsgPvpLeagueRankItem>(module, index);
    SetSearch(row ? row->userId : 0);
    if (!row) {
        ShowEmptyBody();
        return;
    }
    nameLabel->SetText(row->name);
    lvLabel->SetText(std::to_string(row->lv));
    // The value is blank but its title stays; the standing is told by the grade that is drawn from
    // `row->point` below.
    SetValue(std::string());
    pvpLeagueBody->SetActive(true);
    RankDrawing::ShowLeagueGrade(row->point, pvpLeagueIcon, nullptr, *starContainer);
    SetModel(row->avatarInfo, row->petInfo, row->roleType);
}

void RankTopContainer::RefreshConsortia(const IRankModule& module) {
    // Guild rows are reached through the guild module's own class, not through `RankModule<Row>`,
    // so `RowAt` is not used here.
    const auto* guilds = dynamic_cast<const ConsortiaRankModule*>(&module);
    const Ref<MSG::MsgConsortiaRankItem> row = guilds ? guilds->GetRankInfo(index) : nullptr;
    SetSearch(0);
    if (!row || !row->baseInfo) {
        ShowEmptyBody();
        return;
    }
    const MSG::MsgConsortiaBaseInfo& guild = *row->baseInfo;
    // A guild row has no level or player to search for in the usual parts, so both are hidden
    // until the next `Individualization`.
    lvLabel->GetNode()->SetActive(false);
    searchButton->SetActive(false);
    consortia->SetActive(true);
    nameLabel->SetText(guild.name);
    consortiaLevel->SetText(std::to_string(guild.consortiaLv));
    RankDrawing::SetGuildBadge(consortiaIcon, guild.icon);
    chairmanName->SetText(guild.chairmanName);
    SetValue(guild.consortiaExp);
    SetModel(row->avatarInfo, row->chairmanPetInfo, row->roleType);
}

void RankTopContainer::SetModel(const Ref<MSG::MsgPlayerAvatarInfo>& avatar, const Ref<MSG::MsgPetInfo>& pet,
                                std::uint32_t roleType) {
    wantedModel = nullptr;
    if (!avatar) {
        // Has to clear here: `ShowModel` does nothing without a request, and the last leader's
        // model would stay beside the new name.
        previewWidget->Clear();
        return;
    }
    SetModelImpl(avatar, pet, roleType);
}

void RankTopContainer::ShowModel() {
    // The exchange empties the request as it is taken, so a second call builds nothing.
    if (const Ref<CreateModelPreviewInfo> info = std::exchange(wantedModel, nullptr)) {
        previewWidget->Refresh(info, kModelScale);
    }
}

void RankTopContainer::SetModelImpl(const Ref<MSG::MsgPlayerAvatarInfo>& avatar,
                                    const Ref<MSG::MsgPetInfo>& pet, std::uint32_t roleType) {
    // An egg is not shown beside its owner: a pet with `isEgg` set gives the same preview of the
    // player alone as no pet does.
    const bool alone = !pet || pet->isEgg;
    const auto info = alone ? MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Player)
                            : MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_PlayerAndPet,
                                                              pet->petCfgId, pet->sex, pet->isShiny ? 1 : 0);
    info->avatarInfo = avatar;
    info->param4 = roleType;
    info->maxSize = kModelTextureEdge;
    wantedModel = info;
}

RankTop3Container::RankTop3Container(Handle<Node> node) : UIView(std::move(node)) {
    // Places run from 1 to 3 and name the nodes, `Top1Container` to `Top3Container`, so the entry
    // of place 1 is at list index 0.
    for (int place = 1; place <= kPlaces; ++place) {
        containerList.push_back(MakeRef<RankTopContainer>(BindNode(Format("Top{0}Container", place)), place));
    }
}

RankTop3Container::~RankTop3Container() = default;

// A leader's model is most of a frame. While the window is hidden (an open shows it at the end of its frame)
// the leaders after the first are dressed in the task step of the first frame that draws them, so the
// window's first frame shows all three as before and no one frame builds all three.
void RankTop3Container::Refresh(eRankType type, const Ref<IRankModule>& module) {
    // Ends the task of the previous list, so that at most one waits for the window.
    dressingTheOthers.Stop();
    for (const Ref<RankTopContainer>& entry : containerList) {
        entry->Refresh(type, module);
    }
    // The first place is built at once, even while the window is hidden; the other requests stay
    // for the task.
    containerList.front()->ShowModel();
    dressingTheOthers = StartTask(DressTheOthers(), this);
}

Task RankTop3Container::DressTheOthers() {
    // Looks again each frame, and passes straight on if the window is already shown.
    while (!parentGO->ActiveInHierarchy()) {
        co_await NextFrame();
    }
    // Starts at list index 1, as `Refresh` has built index 0: indexes 1 and 2 are the second and
    // third places. A place without a row or an avatar has no request, and its call does nothing.
    for (int place = 1; place < containerList.Count(); ++place) {
        containerList[place]->ShowModel();
    }
}

void RankTop3Container::OnPreOpen() {
    for (const Ref<RankTopContainer>& entry : containerList) {
        entry->OnPreOpen();
    }
}

void RankTop3Container::OnPreClose() {
    // A task still waiting would otherwise outlive the close and go on at the next open.
    dressingTheOthers.Stop();
    for (const Ref<RankTopContainer>& entry : containerList) {
        entry->OnPreClose();
    }
}

RankValueContainer::RankValueContainer(Handle<Node> node) : UIView(std::move(node)) {
    valueLabelDict.Set(eRankType::eRT_FightPower, Bind<Label>("FightPowerContainer/ValueLabel"));
    valueLabelDict.Set(eRankType::eRT_PetDex, Bind<Label>("PetDexContainer/ValueLabel"));
}

void RankValueContainer::clear() {
    // The label's parent is what gets switched, since it holds the whole part, such as
    // `PetDexContainer`, and not just the number.
    for (const Handle<Label>& label : valueLabelDict.Values()) {
        label->GetNode()->Parent()->SetActive(false);
    }
}

// A type other than fight power or dex has no label here: both parts are hidden and the
// container's own visibility is left as it was.
void RankValueContainer::Show(eRankType type, std::uint32_t value) {
    clear();
    const Handle<Label> label = valueLabelDict.Get(type);
    if (!label) {
        return;
    }
    label->GetNode()->Parent()->SetActive(true);
    label->SetText(std::to_string(value));
    // Needed because `RankTop3PlayerContainer::Clear` hides the whole container, not just its
    // parts.
    SetVisible(true);
}

RankTop3PlayerContainer::RankTop3PlayerContainer(Handle<Node> node) : UIView(std::move(node)) {
    nameLabel = Bind<Label>("PlayerNameLabel");
    levelLabel = Bind<Label>("LevelLabel");
    headSprite = Bind<Sprite>("HeadSprite");
    valueContainer = std::make_unique<RankValueContainer>(BindNode("ValueContainer"));
    UILogicToolMgr::Instance().SetButtonEvent(parentGO, {}, [this] {
        // The row is read at the click, not at binding, so the button follows the latest
        // `Refresh`; before the first one it does nothing.
        if (msgRankItem) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(msgRankItem->playerId, eProxyPlayerType::Normal);
        }
    });
}

// `item` is read without a check and must not be null.
void RankTop3PlayerContainer::Refresh(eRankType type, const Ref<MSG::MsgRankItem>& item) {
    msgRankItem = item;
    nameLabel->SetText(item->playerName);
    levelLabel->SetText(Format("Lv.{0}", item->playerLv));
    // `Clear` switches the head off, so a refresh has to switch it on again.
    headSprite->GetNode()->SetActive(true);
    CommonUITool::SetPlayerHeadSprite(headSprite, item->playerHead);
    valueContainer->Show(type, item->valueNumber);
}

void RankTop3PlayerContainer::Clear() {
    nameLabel->SetText(std::string());
    levelLabel->SetText(std::string());
    headSprite->GetNode()->SetActive(false);
    valueContainer->SetVisible(false);
}

}  // namespace wm
