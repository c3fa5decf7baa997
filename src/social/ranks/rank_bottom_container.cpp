/*
 * Draws the player's own standing below a ranking, and the separate list panel for guilds.
 * RankBottomContainer hides the parts that depend on the ranking, fills in the player, then lets a
 * refresher chosen by rank type show what that type needs. RankConsortiaContainer fills a grid
 * from the guild module's rows and hands the same module to RankPlayerConsortiaContainer for the
 * own guild's line. Values come partly from the module and partly from other managers, depending
 * on the type.
 */
#include "social/ranks/rank_bottom_container.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "protocol/guild/guild_rank.pb.h"
#include "pvp/league/pvp_league_mgr.h"
#include "social/player/player_star_container.h"
#include "social/ranks/consortia_rank_module.h"
#include "social/ranks/rank_drawing.h"
#include "social/ranks/rank_grid_item.h"
#include "social/ranks/rank_own_values.h"
#include "ui/common_ui_tool.h"
#include "ui/framework/ui_grid_template.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 50;
const Vec3 kListTop(0, -225, 0);

// Asked by name through ILObjectModel, so the class and method strings must match the ones on the
// other side; the compiler does not check them.
bool IsJoinedConsortia() {
    return ILObjectModel::GetSingleInstance("ConsortiaMgr").GetMethodReturn<bool>("IsJoinedConsortia");
}

}  // namespace

RankBottomContainer::RankBottomContainer(Handle<Node> node) : UIView(std::move(node)) {
    using enum eRankType;
    // Maps each rank type to the method that draws it. Fight power and pet dex share one, as they
    // differ only in the icon, which SetValue picks by type. A new type needs an entry here, or
    // Refresh shows just the player's name, level and head.
    RefreshDict.Set(eRT_FightPower, &RankBottomContainer::RefreshNormal);
    RefreshDict.Set(eRT_PetDex, &RankBottomContainer::RefreshNormal);
    RefreshDict.Set(eRT_Consortia, &RankBottomContainer::RefreshConsortia);
    RefreshDict.Set(eRT_ArenaPvp, &RankBottomContainer::RefreshArenaPvp);
    RefreshDict.Set(eRT_PvpLeague, &RankBottomContainer::RefreshPvpLeague);
    RefreshDict.Set(eRT_CrossServPvp, &RankBottomContainer::RefreshCrossServPvp);
    rankLabel = Bind<Label>("RankItem/RankLabel");
    headSprite = Bind<Sprite>("RankItem/HeadBgSprite/HeadSprite");
    playerNameLabel = Bind<Label>("RankItem/PlayerNameLabel");
    playerLvLabel = Bind<Label>("RankItem/PlayerLvLabel");
    prestige = BindNode("RankItem/Prestige");
    prestigeLabel = Bind<Label>("RankItem/Prestige/PrestigeLabel");
    prestigeIcon = Bind<Sprite>("RankItem/Prestige/PrestigeIcon");
    consortia = BindNode("RankItem/Consortia");
    consortiaInfo = BindNode("RankItem/Consortia/Info");
    consortiaIcon = Bind<Sprite>("RankItem/Consortia/Info/ConsortiaIcon");
    consortiaName = Bind<Label>("RankItem/Consortia/Info/ConsortiaName");
    chairmanName = Bind<Label>("RankItem/Consortia/Info/ChairmanName");
    notJoinConsortiaLabel = Bind<Label>("RankItem/Consortia/NotJoinConsortiaLabel");
    pvpLeagueBody = BindNode("RankItem/PvpLeagueBody");
    gradeIcon = Bind<Sprite>("RankItem/PvpLeagueBody/Icon");
    gradeName = Bind<Sprite>("RankItem/PvpLeagueBody/Name");
    playerGradeStarContainer =
        std::make_unique<PlayerStarContainer>(BindNode("RankItem/PvpLeagueBody/PlayerStarContainer"));
    arenaBody = BindNode("RankItem/ArenaPvpLBody");
    arenaValue = Bind<Label>("RankItem/ArenaPvpLBody/Value");
}

// Defined here because the header only forward-declares PlayerStarContainer, and unique_ptr needs
// the complete type to delete it.
RankBottomContainer::~RankBottomContainer() = default;

void RankBottomContainer::Refresh(eRankType type, const Ref<IRankModule>& module) {
    // The four bodies are hidden first, so that nothing of the ranking shown before remains; the
    // refresher then turns on its own.
    consortia->SetActive(false);
    prestige->SetActive(false);
    arenaBody->SetActive(false);
    pvpLeagueBody->SetActive(false);
    // Must run before the refresher: it shows name, level and head again, which RefreshConsortia
    // hides. The other way round, the guild ranking would show them too.
    RefreshPlayer();
    if (const Refresher* refresh = RefreshDict.Find(type)) {
        (this->**refresh)(*module);
    }
}

void RankBottomContainer::RefreshPlayer() {
    const PlayerMgr& player = PlayerMgr::Instance();
    playerNameLabel->SetText(player.GetRoleName());
    playerLvLabel->SetText(Format("Lv.{0}", player.GetLevel()));
    CommonUITool::SetPlayerHeadSprite(headSprite, player.GetHeadImage());
    playerNameLabel->GetNode()->SetActive(true);
    playerLvLabel->GetNode()->SetActive(true);
    // The parent is HeadBgSprite, so the head's background is switched together with the head.
    headSprite->GetNode()->Parent()->SetActive(true);
}

void RankBottomContainer::SetValue(eRankType type, const std::string& text) {
    prestige->SetActive(true);
    RankDrawing::SetValueIcon(prestigeIcon, type);
    prestigeLabel->SetText(text);
}

void RankBottomContainer::RefreshNormal(const IRankModule& module) {
    SetValue(module.GetRankType(), std::to_string(module.GetPlayerRankValue()));
    rankLabel->SetText(RankDrawing::RankText(module.GetPlayerRankIndex()));
}

// Shared by the arena and the cross-server ranking, which use the same body and differ in where
// the points come from.
void RankBottomContainer::ShowPoints(std::uint32_t points) {
    arenaBody->SetActive(true);
    arenaValue->SetText(std::to_string(points));
}

void RankBottomContainer::RefreshArenaPvp(const IRankModule& module) {
    // The points are taken from RankOwnValues, not from the module's rank value; only the place
    // comes from the module.
    ShowPoints(RankOwnValues::ArenaPoint());
    rankLabel->SetText(RankDrawing::RankText(module.GetPlayerRankIndex()));
}

void RankBottomContainer::RefreshCrossServPvp(const IRankModule& module) {
    ShowPoints(RankOwnValues::CrossServerPoint());
    rankLabel->SetText(RankDrawing::RankText(module.GetPlayerRankIndex()));
}

// Takes nothing from the module: the grade is drawn from the own league points and the place comes
// from PvpLeagueMgr. The parameter stays so that the method fits Refresher.
void RankBottomContainer::RefreshPvpLeague(const IRankModule& /*module*/) {
    pvpLeagueBody->SetActive(true);
    RankDrawing::ShowLeagueGrade(RankOwnValues::LeaguePoint(), gradeIcon, gradeName,
                                 *playerGradeStarContainer);
    rankLabel->SetText(RankDrawing::RankText(PvpLeagueMgr::Instance().GetRankIndex()));
}

void RankBottomContainer::RefreshConsortia(const IRankModule& module) {
    // This ranking is about guilds, so the player's own details that RefreshPlayer has just shown
    // give way to the guild's.
    playerNameLabel->GetNode()->SetActive(false);
    playerLvLabel->GetNode()->SetActive(false);
    headSprite->GetNode()->Parent()->SetActive(false);
    consortia->SetActive(true);
    const bool joined = IsJoinedConsortia();
    const auto* guilds = dynamic_cast<const ConsortiaRankModule*>(&module);
    // Null when the module is of another kind, when the guild has no place, or when its row is not
    // among those loaded.
    const Ref<MSG::MsgConsortiaRankItem> own = guilds ? guilds->GetPlayerRankInfo() : nullptr;
    consortiaInfo->SetActive(joined);
    notJoinConsortiaLabel->GetNode()->SetActive(!joined);
    notJoinConsortiaLabel->SetText(joined ? std::string()
                                          : MsgCfgTool::GetMessage("RankBottomContainer_Consortia_0"));
    // Membership and the row are separate facts: a joined player's guild can be missing from the
    // loaded rows, so badge and names are written only from a row that is there.
    if (own && own->baseInfo) {
        RankDrawing::SetGuildBadge(consortiaIcon, own->baseInfo->icon);
        consortiaName->SetText(own->baseInfo->name);
        chairmanName->SetText(own->baseInfo->chairmanName);
    }
    // Without a guild there is no value to show, so prestige stays hidden as Refresh left it and
    // the place is drawn as place 0.
    if (!joined) {
        rankLabel->SetText(RankDrawing::RankText(0));
        return;
    }
    SetValue(module.GetRankType(), std::to_string(module.GetPlayerRankValue()));
    rankLabel->SetText(std::to_string(module.GetPlayerRankIndex()));
}

RankPlayerConsortiaContainer::RankPlayerConsortiaContainer(Handle<Node> node) : UIView(std::move(node)) {
    noneLabel = BindNode("NoneLabel");
    noneLabel->SetActive(false);
    itemWidget = std::make_unique<RankConsortiaGridItem>();
    itemWidget->Init(BindNode("RankItem"));
    // Starts on the note, until Refresh is given a module.
    setConsortiaState(false);
}

RankPlayerConsortiaContainer::~RankPlayerConsortiaContainer() = default;

void RankPlayerConsortiaContainer::setConsortiaState(bool shown) {
    itemWidget->SetVisible(shown);
    noneLabel->SetActive(!shown);
}

// The module alone decides between the line and the note; null shows the note and leaves the
// line's content alone. The row handed on can itself be null.
void RankPlayerConsortiaContainer::Refresh(const Ref<ConsortiaRankModule>& module) {
    setConsortiaState(module != nullptr);
    if (module) {
        itemWidget->Refresh(module->GetRankType(), module->GetPlayerRankInfo());
    }
}

RankConsortiaContainer::RankConsortiaContainer(Handle<Node> node) : UIView(std::move(node)) {
    // A missing node leaves both members null; SetVisable and Refresh test for that and do
    // nothing.
    if (!parentGO) {
        return;
    }
    rankItemGrid = MakeRef<UIGridTemplate<std::uint64_t, RankConsortiaGridItem>>(
        Bind<Grid>("RankListContainer/RankScrollView/Grid"),
        BindNode("RankListContainer/RankScrollView/RankItem"));
    playerRankContainer =
        std::make_unique<RankPlayerConsortiaContainer>(BindNode("PlayerConsortiaRankContainer"));
}

RankConsortiaContainer::~RankConsortiaContainer() = default;

void RankConsortiaContainer::SetVisable(bool visible) {
    if (parentGO) {
        parentGO->SetActive(visible);
    }
}

void RankConsortiaContainer::Refresh(const Ref<IRankModule>& module) {
    if (!rankItemGrid) {
        return;
    }
    // Emptied before the module's kind is known, so a module of another kind leaves an empty list
    // and the note, not the former guilds.
    rankItemGrid->RemoveAll();
    const Ref<ConsortiaRankModule> guilds = module.As<ConsortiaRankModule>();
    playerRankContainer->Refresh(guilds);
    if (!guilds) {
        return;
    }
    for (const Ref<MSG::MsgConsortiaRankItem>& row : guilds->GetRankList()) {
        // The guild's id is the key, so two rows with the same id would share one item and the
        // later one would fill it.
        rankItemGrid->GetOrAdd(row->consortiaId)->Refresh(guilds->GetRankType(), row);
    }
    // Laid out once after the last row is added, and then the list is moved back to its top
    // position.
    rankItemGrid->RePositionNow();
    rankItemGrid->SpringBegin(kListTop, kSpringStrength);
}

}  // namespace wm
