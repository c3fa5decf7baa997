/*
 * Fills the rows and the mode tabs of the challenge window. Map rows and trainer rows are each
 * drawn in two passes: first from config or the map's list, with placeholder stars, then again
 * when a server reply brings the real numbers. Rows report taps through the callbacks set on them,
 * while a trainer row also hands its fight info straight to WorldNpcNewUI for the detail panel.
 * The mode switcher keeps no mode of its own: it writes the saved setting, tells its owner, and
 * then draws itself from that setting.
 */
#include "world/npc/challenge/world_npc_new_widgets.h"

#include "engine/base/format.h"

#include "core/local_save.h"
#include "core/local_save_def.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "protocol/world/npc_fight.pb.h"
#include "ui/boxes/hints_ui.h"
#include "world/map/world_map_config.h"
#include "world/npc/challenge/world_npc_new_ui.h"
#include "world/npc/npc_config.h"
#include "world/preview/model_preview_widget.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kHeadPreviewSize = 118;
constexpr float kHeadPreviewScale = 3;
constexpr std::uint32_t kStarsPerNpc = 3;
constexpr char kUnknownStars[] = "?/?";
constexpr char kHeadSuffix[] = "_lite";

Ref<SceneConfig> FirstScene(const WorldMapConfig& map) {
    // A map may list no scenes or start with scene 0; both count as having no scene, so callers
    // must handle null.
    if (map.SceneId.empty() || map.SceneId.front() == 0) {
        return nullptr;
    }
    return SceneConfigMgr::Instance().GetConfig(static_cast<int>(map.SceneId.front()), false);
}

Ref<NpcFightConfig> NormalFightRow(std::uint32_t npcId) {
    const Ref<NpcConfig> npc = NpcConfigMgr::Instance().GetConfig(npcId, false);
    return npc ? npc->NpcFightCfgMgr.config.Get(eNpcFightDifficultyType::eNFDT_Normal) : nullptr;
}

}  // namespace

void WorldNpcNewMapWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    bgSprite = Bind<Sprite>("BgSprite");
    noSelectBgSprite = Bind<Sprite>("NoSelectBgSprite");
    lockBgSprite = Bind<Sprite>("LockBgSprite");
    mapLabel = Bind<Label>("MapLabel");
    lockMapLabel = Bind<Label>("LockMapLabel");
    numLabel = Bind<Label>("NumLabel");
    locationSprite = Bind<Sprite>("LocationSprite");
    OnClick({}, [this] {
        if (onClick && mapCfg) {
            onClick(mapCfg);
        }
    });
}

void WorldNpcNewMapWidget::Refresh(const Ref<WorldMapConfig>& map) {
    mapCfg = map;
    const Ref<SceneConfig> scene = FirstScene(*map);
    // An elite scene carries its own name. A normal scene, or none at all, falls back to the map's
    // name.
    SetName(scene && scene->IsElite ? scene->Name : map->SceneName);
    numLabel->SetText(kUnknownStars);
}

void WorldNpcNewMapWidget::Refresh(const Ref<MSG::MsgNpcMapNpcRes>& res, bool isElite) {
    // The reply names its map by id, so the row takes its config from there; an unknown id leaves
    // the labels as they were.
    npcMapNpcRes = res;
    mapCfg = WorldMapConfigMgr::Instance().GetConfig(res->mapId, false);
    if (!mapCfg) {
        return;
    }
    if (isElite) {
        const Ref<SceneConfig> scene = FirstScene(*mapCfg);
        if (!scene) {
            return;
        }
        SetName(scene->Name);
    } else {
        SetName(mapCfg->SceneName);
    }
    std::uint32_t stars = 0;
    for (const Ref<MSG::MsgNpcMapNpcInfo>& info : res->mapNpcInfo) {
        stars += info->starNumber;
    }
    // Three stars can be won from each trainer listed. Four trainers with 3, 2, 0 and 1 stars show
    // "6/12"; an empty list shows "0/0".
    const auto most = static_cast<std::uint32_t>(res->mapNpcInfo.size()) * kStarsPerNpc;
    numLabel->SetText(Format("{0}/{1}", stars, most));
}

void WorldNpcNewMapWidget::SetSelectAndLock(bool selected, bool locked) {
    const std::pair<bool, bool> wanted(selected, locked);
    // The marks are empty until the first call, which therefore always gets through and sets every
    // node. Nodes toggled elsewhere would not be put right by a repeated call with the same pair.
    if (marks == wanted) {
        return;
    }
    marks = wanted;
    lockBgSprite->GetNode()->SetActive(locked);
    lockMapLabel->GetNode()->SetActive(locked);
    // A lock outranks a selection: a row that is both shows only the locked background and the
    // locked name.
    bgSprite->GetNode()->SetActive(!locked && selected);
    noSelectBgSprite->GetNode()->SetActive(!locked && !selected);
    locationSprite->GetNode()->SetActive(!locked);
    numLabel->GetNode()->SetActive(!locked);
    mapLabel->GetNode()->SetActive(!locked);
}

void WorldNpcNewMapWidget::SetName(const std::string& name) {
    // Both labels get the name because SetSelectAndLock only switches which of them is visible,
    // without writing any text.
    mapLabel->SetText(name);
    lockMapLabel->SetText(name);
}

void WorldNpcNewNpcWidget::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    npcNameLabel = Bind<Label>("NpcNameLabel");
    selectSprite = Bind<Sprite>("SelectSprite");
    noSelectSprite = Bind<Sprite>("NoSelectSprite");
    npcHeadSprite = Bind<Sprite>("NpcHeadSprite");
    npcPreview = MakeRef<ModelPreviewWidget>(Bind<TextureWidget>("NpcHeadTexture"));
    for (int star = 0; star < kStarCount; ++star) {
        // The nodes count from 1 and the array from 0, so starSprites[0] is "StarContainer/Star1".
        starSprites[star] = Bind<Sprite>(Format("StarContainer/Star{0}", star + 1));
    }
    OnClick({}, {this, &WorldNpcNewNpcWidget::OnTapped});
}

void WorldNpcNewNpcWidget::Clear() {
    npcPreview->Clear();
}

void WorldNpcNewNpcWidget::Refresh(const MSG::MsgNpcMapNpcInfo& info) {
    // Rows are refilled for other trainers, so the previous model goes before the new id is set.
    npcPreview->Clear();
    npcId = info.npcId;
    // The reply held here may belong to the row's previous trainer. Dropping it keeps a tap from
    // showing that trainer's details under the new name.
    npcFightInfo = nullptr;
    SetVisible(true);
    const Ref<NpcConfig> npc = NpcConfigMgr::Instance().GetConfig(npcId, false);
    npcNameLabel->SetText(npc ? npc->Name : std::string());
    // The table sorts by name: the trainers' own order.
    if (const Ref<NpcFightConfig> fight = NormalFightRow(npcId)) {
        npcHeadSprite->SetSpriteName(fight->NpcHeadImage + kHeadSuffix);
        SetOrder(fight->ShowOrder);
    }
    OpenPreview();
    // The stars stay at zero until the overload that takes the fight reply fills them in.
    SetStar(0);
}

void WorldNpcNewNpcWidget::Refresh(const Ref<MSG::MsgNpcFightInfoRes>& res) {
    npcPreview->Clear();
    npcFightInfo = res;
    npcId = res->npcCfgId;
    // No entry counts as no stars won.
    SetStar(res->npcFightInfo.empty() ? 0 : static_cast<int>(res->npcFightInfo.front()->starNumber));
    // Replies come in for other rows too; only the selected one may update the detail panel, or a
    // late reply would replace the details on show.
    if (IsSelected()) {
        WorldNpcNewUI::Instance().RefreshNpcInfo(res);
    }
    OpenPreview();
}

// Lights the first stars from the left: 2 lights indexes 0 and 1 and darkens 2. Zero or less
// darkens all, and a number above kStarCount lights all three.
void WorldNpcNewNpcWidget::SetStar(int stars) {
    for (int star = 0; star < kStarCount; ++star) {
        starSprites[star]->GetNode()->SetActive(star < stars);
    }
}

void WorldNpcNewNpcWidget::SetSelect(bool selected) {
    selectSprite->GetNode()->SetActive(selected);
    noSelectSprite->GetNode()->SetActive(!selected);
}

bool WorldNpcNewNpcWidget::IsSelected() const {
    // The sprite that SetSelect switches is itself the record of the selection, so there is no
    // separate flag to keep in step.
    return selectSprite->GetNode()->ActiveSelf();
}

void WorldNpcNewNpcWidget::OpenPreview() {
    const auto info = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_NpcUpper, npcId);
    info->maxSize = kHeadPreviewSize;
    npcPreview->Refresh(info, kHeadPreviewScale);
}

// Tapping the selected row again skips onClick but still brings its details back. Before the fight
// reply has arrived the info is null, which hides the detail panel.
void WorldNpcNewNpcWidget::OnTapped() {
    if (!IsSelected() && onClick) {
        onClick(npcId);
    }
    WorldNpcNewUI::Instance().RefreshNpcInfo(npcFightInfo);
}

WorldNpcNewModeSwitcher::WorldNpcNewModeSwitcher(Handle<Node> node, Action<> onModeChanged)
    : UIView(std::move(node)), onModeChanged(std::move(onModeChanged)) {
    lButton = OnClick("LButton", {this, &WorldNpcNewModeSwitcher::OnNormalTapped});
    rButton = OnClick("RButton", {this, &WorldNpcNewModeSwitcher::OnEliteTapped});
    greenButton = Bind<Button>("GreenButton");
    redButton = Bind<Button>("RedButton");
}

bool WorldNpcNewModeSwitcher::IsEliteMode() {
    return LocalSave::GetBool(LocalSaveDef::WORLD_NPC_NEW_UI_ELITE_TOGGLE, false);
}

void WorldNpcNewModeSwitcher::SaveEliteMode(bool elite) {
    LocalSave::SetBool(LocalSaveDef::WORLD_NPC_NEW_UI_ELITE_TOGGLE, elite);
}

// Each tab button is active only in the mode it leads away from: in elite mode LButton, back to
// normal, and in normal mode RButton.
void WorldNpcNewModeSwitcher::Refresh() {
    const bool elite = IsEliteMode();
    lButton->GetNode()->SetActive(elite);
    redButton->GetNode()->SetActive(elite);
    rButton->GetNode()->SetActive(!elite);
    greenButton->GetNode()->SetActive(!elite);
}

void WorldNpcNewModeSwitcher::SetEliteOpen(bool open) {
    isEliteOpen = open;
    // The look alone: a greyed tab still takes the tap that explains why.
    rButton->SetState(open ? Button::State::Normal : Button::State::Disabled);
}

void WorldNpcNewModeSwitcher::OnNormalTapped() {
    // The setting is saved before the callback runs, so that a listener asking IsEliteMode already
    // gets the new mode.
    SaveEliteMode(false);
    onModeChanged();
    Refresh();
}

void WorldNpcNewModeSwitcher::OnEliteTapped() {
    // Elite counts as closed until SetEliteOpen(true) is called. A refused tap leaves before
    // saving, so the mode and the tabs stay as they were.
    if (!isEliteOpen) {
        HintsUI::Instance().ShowByMsgId("WorldNpcNewUI_LockEliteMapHint");
        return;
    }
    SaveEliteMode(true);
    onModeChanged();
    Refresh();
}

}  // namespace wm
