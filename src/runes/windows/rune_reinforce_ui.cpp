/*
 * Runs the window that raises one rune's level: it draws the rune, sends a single or a tenfold
 * request, and plays the outcomes one by one. Both replies end in the same coroutine, which waits
 * for an effect before each outcome and redraws the rune after a success. The visible state of the
 * Stop button doubles as the record that a request or playback is under way, and a team pet sync
 * holds back its redraw while it lasts. A single break flag, set by Stop or by closing, cuts the
 * waits short without dropping outcomes.
 */
#include "runes/windows/rune_reinforce_ui.h"

#include <cmath>

#include "assets/local_asset_mgr.h"
#include "core/co_delegator.h"
#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/scene/prefab.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/rune_info.pb.h"
#include "protocol/pets/rune_upgrade.pb.h"
#include "runes/rune_config.h"
#include "runes/rune_mgr.h"
#include "runes/rune_tool.h"
#include "runes/widgets/rune_widget.h"
#include "runes/windows/rune_convert_ui.h"
#include "runes/windows/rune_reinforce_material_container.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr std::uint32_t kTopLevel = 15;
constexpr float kTopLevelBoost = 1.2F;
// A new sub stat comes every third level, but the top level brings none.
constexpr std::uint32_t kSubStatEvery = 3;
// The hint for a coming sub stat sits one step lower for each sub stat the rune already has: with
// two, 165 - 2 * 40 = 85.
constexpr float kAddAttrTop = 165;
constexpr float kAddAttrStep = 40;
constexpr std::string_view kEffectName = "UI_RuneReinforce";
constexpr std::string_view kAttrRoot = "RContainer/TopContainer/AttrContainer/";

// Applies the top level boost and drops the fraction: 63 * 1.2 = 75.6 shows as 75. Stat types
// numbered up to 6 print as a plain number, the later ones with a percent sign.
std::string BoostedValue(eRuneStatsType type, float value) {
    const int shown = FloorToInt(value * kTopLevelBoost);
    return Format(static_cast<std::uint32_t>(type) <= 6 ? "+{0}" : "+{0}%", shown);
}

// Null when the table has no row for the next level; callers must check before use.
Ref<RunePowerUpConfig> NextLevelRow(const MSG::MsgRuneDataInfo& rune) {
    return RunePowerUpConfigMgr::Instance().GetConfig(rune.lv + 1, false);
}

}  // namespace

WM_WINDOW(RuneReinforceUI);

RuneReinforceBtnContainer::RuneReinforceBtnContainer(Handle<Node> node, Action<bool> onPowerUp,
                                                     Action<> onStop)
    : UIView(std::move(node)) {
    // Each button is tied to the reply id of its own request. Both lambdas keep a copy of
    // onPowerUp and differ only in the flag they pass.
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    tools.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ReinforceButton", [onPowerUp] { onPowerUp(false); }, MSG_RUNE_POWERUP_RES);
    tools.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "TenReinforceButton", [onPowerUp] { onPowerUp(true); }, MSG_RUNE_POWERUP_TEN_RES);
    powerUpButton = BindNode("ReinforceButton");
    tenPowerUpButton = BindNode("TenReinforceButton");
    stopPowerUpButton = OnClick("StopButton", std::move(onStop))->GetNode();
}

// Shows either Stop or the two power-up buttons, not both. IsStopState reads this back, so a call
// here also changes what IsAnimating reports.
void RuneReinforceBtnContainer::SetStopState(bool isStop) {
    stopPowerUpButton->SetActive(isStop);
    powerUpButton->SetActive(!isStop);
    tenPowerUpButton->SetActive(!isStop);
}

bool RuneReinforceBtnContainer::IsStopState() const {
    const Handle<Button> stop = stopPowerUpButton->Get<Button>();
    return stopPowerUpButton->ActiveSelf() && stop && stop->IsInteractable();
}

void RuneReinforceUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    effectParent = BindNode("LContainer/RuneContainer");
    runeWidget = MakeRef<RuneWidget>(BindNode("LContainer/RuneContainer/RuneButton"), nullptr, true);
    nameLabel = Bind<Label>("LContainer/NameContainer/NameLabel");
    mainStats = MakeRef<RuneMainStats>(BindNode(std::string(kAttrRoot) + "MainStatsContainer"));
    // Node names count from 1 while the list counts from 0: subStats[0] is AttrContainer1.
    for (std::uint32_t number = 1; number <= kMaxRuneSubStats; ++number) {
        subStats.push_back(
            MakeRef<RuneSubStats>(BindNode(Format("{0}AttrContainer/AttrContainer{1}", kAttrRoot, number))));
    }
    addAttrLabel = BindNode(std::string(kAttrRoot) + "AttrContainer/AddAttrLabel");
    materialContainer =
        MakeRef<RuneReinforceMaterialContainer>(BindNode("RContainer/TopContainer/MaterialContainer"));
    btnContainer = MakeRef<RuneReinforceBtnContainer>(BindNode("RContainer/ButtonContainer"),
                                                      Action<bool>{this, &RuneReinforceUI::OnPowerUp},
                                                      Action<>{this, &RuneReinforceUI::BreakAnimation});
    OnClick("RContainer/TopContainer/MaterialContainer/ConvertButton",
            [] { RuneConvertUI::Instance().SetVisible(true); });
    OnClick("BgContainer/CloseButton", [this] { Close(); });
    OnClick("BgContainer/BlurButton", [this] { Close(); });
}

// Raising the flag first lets a playback that is still running pass its remaining waits.
void RuneReinforceUI::Close() {
    breakAnimationFlag = true;
    SetVisible(false);
}

void RuneReinforceUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    materialContainer->OnPreOpen();
    btnContainer->SetStopState(false);
    // Close leaves the flag raised; without this reset the next playback would skip its waits.
    breakAnimationFlag = false;
    // The three subscriptions are taken back in OnPreClose; one added here needs its removal
    // there, or a closed window would go on reacting.
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &RuneReinforceUI::OnTeamPetInfoSync);
    RuneMgr::Instance().OnPowerUpResAction.Add(this, &RuneReinforceUI::OnPowerUpRes);
    RuneMgr::Instance().OnPowerUpResTenAction.Add(this, &RuneReinforceUI::OnPowerUpTenRes);
}

void RuneReinforceUI::OnPreClose() {
    TBaseUI::OnPreClose();
    materialContainer->OnPreClose();
    PetMgr::Instance().OnTeamPetInfoSyncAction.RemoveAll(this);
    RuneMgr::Instance().OnPowerUpResAction.RemoveAll(this);
    RuneMgr::Instance().OnPowerUpResTenAction.RemoveAll(this);
}

// Refresh draws into widgets that OnInitUICtrl binds, so the resource has to be there first. If
// loading fails, the window stays as it was and keeps its previous rune.
void RuneReinforceUI::ShowUI(std::uint64_t group, std::uint32_t index,
                             const Ref<MSG::MsgRuneDataInfo>& rune) {
    if (!CheckLoadResource()) {
        return;
    }
    SetVisible(true);
    Refresh(group, index, rune);
}

void RuneReinforceUI::Refresh(std::uint64_t group, std::uint32_t index,
                              const Ref<MSG::MsgRuneDataInfo>& rune) {
    // These fields are stored before anything is drawn because the material container asks this
    // window for the costs, which are worked out from runeDataInfo. A null rune is stored too: the
    // old picture stays, and OnPowerUp then ignores clicks.
    groupId = group;
    runeIndex = index;
    runeDataInfo = rune;
    if (!rune) {
        return;
    }
    runeWidget->Refresh(rune);
    nameLabel->SetText(RuneTool::GetRuneName(*rune));
    const std::uint32_t cap = RuneTool::GetRuneReinforceMaxLv(rune->star);
    if (!DrawMainStats(cap)) {
        return;
    }
    DrawSubStats();
    materialContainer->RefreshRune(rune);
    // Must come after DrawMainStats, whose main stat texts it overwrites at the last two levels.
    DrawLastLevels();
}

// Returns false only when the rune is below its cap and the table has no entry for its stat type
// or star; Refresh then leaves the sub stats and materials undrawn. At the cap there is no next
// value to show, but the rest is still drawn.
bool RuneReinforceUI::DrawMainStats(std::uint32_t cap) {
    const MSG::MsgRuneStatsInfo stats =
        runeDataInfo->mainStats ? *runeDataInfo->mainStats : MSG::MsgRuneStatsInfo();
    const auto type = static_cast<eRuneStatsType>(stats.statsType);
    mainStats->nameLabel->SetText(RuneTool::GetRuneStatsName(type));
    mainStats->curLabel->SetText(RuneTool::GetRuneStatsValue(type, stats.statsValue));
    if (runeDataInfo->lv >= cap) {
        mainStats->SetNextVisible(false);
        return true;
    }
    const Ref<RunePrimaryStatsConfig> row = RunePrimaryStatsConfigMgr::Instance().GetConfig(type);
    const RunePrimaryStarConfigInfo* star = row ? row->GetStarInfo(runeDataInfo->star) : nullptr;
    if (!star) {
        return false;
    }
    // The preview stops at the maximum: 58 with a step of 6 and a maximum of 60 shows 60, not 64.
    const float next = std::min(star->maxValue, stats.statsValue + star->addValue);
    mainStats->nextLabel->SetText(RuneTool::GetRuneStatsValue(type, next));
    mainStats->SetNextVisible(true);
    return true;
}

void RuneReinforceUI::DrawSubStats() {
    for (int index = 0; index < subStats.Count(); ++index) {
        // Rows beyond the rune's own sub stats are hidden, so nothing remains from a rune drawn
        // earlier.
        const bool shown = runeDataInfo->subStats.HasIndex(index);
        subStats[index]->SetVisible(shown);
        if (shown) {
            const MSG::MsgRuneStatsInfo& stats = *runeDataInfo->subStats[index];
            const auto type = static_cast<eRuneStatsType>(stats.statsType);
            subStats[index]->nameLabel->SetText(RuneTool::GetRuneStatsName(type));
            subStats[index]->curLabel->SetText(RuneTool::GetRuneStatsValue(type, stats.statsValue));
        }
    }
    const std::uint32_t next = runeDataInfo->lv + 1;
    const auto count = static_cast<std::uint32_t>(runeDataInfo->subStats.size());
    // The hint appears only if the rune has fewer sub stats than the next level calls for. At
    // level 5 the next is 6, which calls for 6 / 3 = 2: a rune with one sub stat gets the hint, a
    // rune with two does not.
    const bool addsOne = next != kTopLevel && next % kSubStatEvery == 0 && count < next / kSubStatEvery;
    addAttrLabel->SetActive(addsOne);
    if (addsOne) {
        addAttrLabel->SetLocalPosition({0, kAddAttrTop - kAddAttrStep * static_cast<float>(count), 0});
    }
}

// Puts the boost into the main stat: at the top level into the current value, one level below it
// into the preview. At lower levels it changes nothing.
void RuneReinforceUI::DrawLastLevels() {
    const MSG::MsgRuneStatsInfo stats =
        runeDataInfo->mainStats ? *runeDataInfo->mainStats : MSG::MsgRuneStatsInfo();
    const auto type = static_cast<eRuneStatsType>(stats.statsType);
    if (runeDataInfo->lv >= kTopLevel) {
        mainStats->SetNextVisible(false);
        mainStats->curLabel->SetText(BoostedValue(type, stats.statsValue));
        return;
    }
    if (runeDataInfo->lv != kTopLevel - 1) {
        return;
    }
    const Ref<RunePrimaryStatsConfig> row = RunePrimaryStatsConfigMgr::Instance().GetConfig(type);
    const RunePrimaryStarConfigInfo* star = row ? row->GetStarInfo(runeDataInfo->star) : nullptr;
    if (!star) {
        return;
    }
    // The limit applies before the boost, so the result may exceed maxValue: 58 plus 6 with a
    // maximum of 63 gives 63, then 75.6, shown as 75.
    mainStats->nextLabel->SetText(
        BoostedValue(type, std::min(star->maxValue, stats.statsValue + star->addValue)));
    mainStats->SetNextVisible(true);
}

// The row is that of the next level, and the star picks the amount within it. No rune and no row
// both give kNoCost.
std::uint32_t RuneReinforceUI::GetCostDuskNumber() const {
    const Ref<RunePowerUpConfig> row = runeDataInfo ? NextLevelRow(*runeDataInfo) : nullptr;
    return row ? row->GetDustNumber(runeDataInfo->star) : RunePowerUpConfig::kNoCost;
}

std::uint32_t RuneReinforceUI::GetCostGold() const {
    const Ref<RunePowerUpConfig> row = runeDataInfo ? NextLevelRow(*runeDataInfo) : nullptr;
    return row ? row->GetStarCost(runeDataInfo->star) : RunePowerUpConfig::kNoCost;
}

bool RuneReinforceUI::IsAnimating() const {
    return btnContainer->IsStopState();
}

// Shows a hint for the first obstacle only, in the order level, dust, gold. It reads runeDataInfo
// without a check, so the caller must have ruled out null. The costs are those of one level, for
// the tenfold request as well.
bool RuneReinforceUI::CanPowerUp() const {
    const std::uint32_t cap = RuneTool::GetRuneReinforceMaxLv(runeDataInfo->star);
    if (runeDataInfo->lv >= cap) {
        HintsUI::Instance().ShowByFormatMsgId("RuneReinforceUI_FullLevel", runeDataInfo->star, cap);
        return false;
    }
    // With no row for the next level the cost is the largest unsigned value, so the attempt ends
    // here with the dust hint.
    if (ItemMgr::Instance().GetItemNumber(kRuneStarDustId) < GetCostDuskNumber()) {
        HintsUI::Instance().ShowByMsgId("RuneReinforceUI_DuskNoEnought");
        return false;
    }
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < GetCostGold()) {
        HintsUI::Instance().ShowByMsgId("LackGold");
        return false;
    }
    return true;
}

void RuneReinforceUI::OnPowerUp(bool isTen) {
    if (!runeDataInfo) {
        return;
    }
    // The buttons switch before the checks and switch back on a refusal. After a request is sent
    // they stay on Stop until ShowResults ends, so a second request cannot be started from them
    // meanwhile.
    btnContainer->SetStopState(true);
    if (!CanPowerUp()) {
        return btnContainer->SetStopState(false);
    }
    const auto pos = MakeRef<MSG::MsgRunePosInfo>();
    pos->groupId = groupId;
    pos->slotindex = runeIndex;
    // Zero if no odds item is chosen.
    const std::uint32_t oddsItem = materialContainer->GetAddOddsItemId();
    if (isTen) {
        MSG::MsgRunePowerUpTenReq request;
        request.posInfo = pos;
        request.updateOddsItem = oddsItem;
        NetMgr::Instance().SendMsg(MSG_RUNE_POWERUP_TEN_REQ, request);
    } else {
        MSG::MsgRunePowerUpReq request;
        request.posInfo = pos;
        request.updateOddsItem = oddsItem;
        NetMgr::Instance().SendMsg(MSG_RUNE_POWERUP_REQ, request);
    }
}

// Wraps the single outcome in lists of one so that it can share ShowResults with the tenfold
// reply. Without a rune record the list stays empty, and the attempt is shown as failed.
void RuneReinforceUI::OnPowerUpRes(Ref<MSG::MsgRunePowerUpRes> reply) {
    List<Ref<MSG::MsgRuneDataInfo>> runes;
    if (reply->runeData) {
        runes.push_back(reply->runeData);
    }
    const std::uint32_t slot = reply->posInfo ? reply->posInfo->slotindex : runeIndex;
    CoDelegator::Coroutine(ShowResults({reply->success}, runes, slot), this);
}

void RuneReinforceUI::OnPowerUpTenRes(Ref<MSG::MsgRunePowerUpTenRes> reply) {
    // A reply without a position falls back to the index the window holds now.
    const std::uint32_t slot = reply->posInfo ? reply->posInfo->slotindex : runeIndex;
    CoDelegator::Coroutine(ShowResults(reply->success, reply->runeData, slot), this);
}

Task RuneReinforceUI::WaitForEffect(float duration) {
    float elapsed = 0;
    // Time is added after each frame, so a duration of 1 second at 0.4 seconds a frame takes three
    // frames. A duration of zero, or a raised flag, returns without waiting for a frame.
    while (duration > elapsed && !breakAnimationFlag) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
}

// The lists are taken by value because the coroutine goes on after the reply handler has returned;
// references to the handler's locals would dangle at the first wait.
Task RuneReinforceUI::ShowResults(List<bool> success, List<Ref<MSG::MsgRuneDataInfo>> runes,
                                  std::uint32_t slotIndex) {
    const Ref<Prefab> prefab = LocalAssetMgr::Instance().LoadUIEffect(kEffectName);
    effect = prefab ? prefab->Instantiate(effectParent) : nullptr;
    btnContainer->SetStopState(true);
    // Without the effect the duration is zero, and the outcomes follow one another with no pause.
    const float duration = effect ? EffectTool::GetEffectMaxDuration(effect) : 0;
    for (int attempt = 0; attempt < success.Count(); ++attempt) {
        // The wait comes before the outcome, so the hint and the new values appear once the effect
        // has had its time. Stop pressed before the reply arrived counts here too, since the flag
        // is not reset at the start.
        co_await WaitForEffect(duration);
        if (effect) {
            effect->SetActive(false);
            effect->SetActive(true);
        }
        // An attempt without its record is shown as failed.
        ShowAttempt(success[attempt] && runes.HasIndex(attempt),
                    runes.HasIndex(attempt) ? runes[attempt] : nullptr, slotIndex);
    }
    // Reset only after the last attempt: one press of Stop skips the waits of the whole playback
    // but not those of the next.
    breakAnimationFlag = false;
    btnContainer->SetStopState(false);
    if (effect) {
        effect->Destroy();
    }
}

// A failure shows only its hint and leaves the drawn rune and the chosen odds item alone. A
// success makes the returned record the current rune and redraws from it, so a tenfold playback
// climbs step by step.
void RuneReinforceUI::ShowAttempt(bool success, const Ref<MSG::MsgRuneDataInfo>& rune,
                                  std::uint32_t slotIndex) {
    if (!success) {
        return HintsUI::Instance().ShowByMsgId("RuneReinforceUI_Failed");
    }
    HintsUI::Instance().ShowByMsgId("RuneReinforceUI_Success");
    Refresh(rune->groupId, slotIndex, rune);
}

void RuneReinforceUI::OnTeamPetInfoSync() {
    if (groupId == 0 || runeIndex >= kRuneSlotCount + 1) {
        return Close();
    }
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfoByPetId(groupId);
    // runeIndex is the slot less one, so index 2 looks up slot 3. If the rune is no longer found
    // there, the window closes.
    const Ref<MSG::MsgRuneDataInfo> rune = RuneTool::GetRuneDataInfo(pet, runeIndex + 1);
    if (!rune) {
        return Close();
    }
    // The new record is stored at once, but drawing it during a playback would show the end state
    // ahead of the attempts that lead to it.
    runeDataInfo = rune;
    if (!IsAnimating()) {
        Refresh(groupId, runeIndex, rune);
    }
}

}  // namespace wm
