/*
 * Brings the progress of start-up, file updates and stage switches onto one bar with a rolling
 * ball and a text, and decides when the screen comes and goes. Init subscribes to the long-lived
 * events, while scene progress is followed just while the screen is open. Progress from all
 * sources ends in setProgress; file updates are polled from Run, the rest arrives by event. Two
 * tasks handle the waits: one uncovers the scene once the player exists, the other covers it after
 * a revive, and they share waitingSeconds.
 */
#include "ui/hud/loading_ui.h"

#include "app/version/agreement_cfg_data.h"
#include "app/version/game_version_mgr.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "battle/fight_mgr.h"
#include "config/config_mgr.h"
#include "config/loading_tips_config.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "core/random_tool.h"
#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/render/texture.h"
#include "hotupdate/hot_fixed_il_ab_mgr.h"
#include "pets/pet_mgr.h"
#include "ui/hud/background_ui.h"
#include "ui/ui_init_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr float kBarWidth = 1450;
constexpr float kBallDegreesPerSecond = -220;
constexpr int kPictureCount = 5;

// Where each step lies on the bar.
constexpr float kLibraryProgress = 0.1F;
// Reading the tables moves the bar from 0.6 to 0.65, and preloading windows moves it from 0.8 to
// 1.
constexpr float kTablesStart = 0.6F;
constexpr float kTablesShare = 0.05F;
constexpr float kWindowsStart = 0.8F;
constexpr float kWindowsShare = 0.2F;
// Added to the scene's own progress, so a switch starts with the bar at 0.11 rather than empty.
constexpr float kSceneStart = 0.11F;
constexpr float kReviveProgress = 0.3F;

// The event is held as a pointer to member, so that one table serves both to subscribe and to
// unsubscribe.
struct StartUpStep {
    Event<> GameVersionMgr::* event;
    float progress;
    const char* textKey;
};

// A step without a key says "loading..."; a missing text shows its key.
constexpr StartUpStep kStartUpSteps[] = {
    {&GameVersionMgr::OnStartPermissionAction, 0.1F, "LoadingUI_3"},
    {&GameVersionMgr::OnStartGetSDKConfigAction, 0.2F, "LoadingUI_4"},
    {&GameVersionMgr::OnStartInitSDKAction, 0.3F, "LoadingUI_5"},
    {&GameVersionMgr::OnStartUpdateSDKAction, 0.4F, "LoadingUI_6"},
    {&GameVersionMgr::OnStartDownloadPHPConfigAction, 0.5F, ""},
    {&GameVersionMgr::OnStartGameABMgrAction, 0.9F, "LoadingUI_8"},
};

// The least time between two redraws for a running file update.
constexpr double kUpdateSeconds = 0.03;
constexpr float kReviveSeconds = 2;

constexpr std::string_view kDownloadText =
    "下载远程资源，可能需要几分钟时间，请耐心等候（保证足够空间）... {0}({1}/{2})%";

std::string StepText(std::string_view key) {
    return key.empty() ? "loading..." : PreMsgCfgTool::GetMessage(key);
}

int PercentOf(float value) {
    constexpr float kWhole = 100;
    // Values above 1 are capped and fractions are cut off, not rounded: 1.06 gives 100 and 0.999
    // gives 99, so 100 does not appear early.
    return Truncate(std::min(value, 1.0F) * kWhole);
}

// Where there is nothing to do, all of it is done.
float ShareOf(int done, int total) {
    // The casts come before the division, or 3 of 4 would give 0 instead of 0.75.
    return total > 0 ? std::min(static_cast<float>(done) / static_cast<float>(total), 1.0F) : 1;
}

// In the unit that suits the total.
std::string SizeText(std::int64_t bytes, std::int64_t totalBytes) {
    constexpr int kKilobyte = 1024;
    constexpr int kMegabyte = 1024 * kKilobyte;
    const auto size = static_cast<float>(bytes);
    // The total picks the unit for both numbers, so they can be compared: 512 KB of 2 MB reads
    // 0.50MB. A total of exactly 1 MB still counts in kilobytes, as 1024.00KB.
    return totalBytes > kMegabyte ? Format("{0:F2}MB", size / kMegabyte)
                                  : Format("{0:F2}KB", size / kKilobyte);
}

bool HasPlayerObject() {
    return PlayerMgr::Instance().GetPlayerObject() != nullptr;
}

bool IsFightOver() {
    return !FightMgr::Instance().IsInFight();
}

}  // namespace

WM_WINDOW(LoadingUI);

void LoadingUI::Init() {
    // A second call would add each handler again, and every event would then be handled twice. Run
    // also reads this flag before it polls file updates.
    if (isInited) {
        return;
    }
    isInited = true;
    BaseUI::Init();
    PetMgr::Instance().OnPetDeathReviveAction.Add(this, &LoadingUI::OnPetDeathReviveAction);
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Add(this, &LoadingUI::OnStartSwitchGameStageAction);
    stages.OnSwitchGameStagePreSuccessAction.Add(this, &LoadingUI::OnSwitchGameStagePreSuccessAction);
    stages.OnSwitchGameStageSuccessAction.Add(this, &LoadingUI::OnSwitchGameStageSuccessAction);
    FollowStartUp();
}

void LoadingUI::FollowStartUp() {
    ConfigMgr::Instance().OnLoadConfigAction.Add(this, &LoadingUI::OnLoadConfigAction);
    for (const StartUpStep& step : kStartUpSteps) {
        (GameVersionMgr::Instance().*step.event).Add(this, [this, step] {
            // The step is captured by value, since the loop variable is gone when the event fires.
            // The lambda is added under this object, which is how Release can remove it.
            setProgress(step.progress, StepText(step.textKey));
        });
    }
    HotFixedILABMgr::Instance().onLoadILHotFixedProgressAction.Add(this, &LoadingUI::OnLoadILHotFixed);
}

void LoadingUI::Release() {
    BaseUI::Release();
    ConfigMgr::Instance().OnLoadConfigAction.RemoveAll(this);
    PetMgr::Instance().OnPetDeathReviveAction.RemoveAll(this);
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.RemoveAll(this);
    stages.OnSwitchGameStagePreSuccessAction.RemoveAll(this);
    stages.OnSwitchGameStageSuccessAction.RemoveAll(this);
    for (const StartUpStep& step : kStartUpSteps) {
        (GameVersionMgr::Instance().*step.event).RemoveAll(this);
    }
    HotFixedILABMgr::Instance().onLoadILHotFixedProgressAction.RemoveAll(this);
}

void LoadingUI::OnInitUICtrl() {
    tipLabel = Bind<Label>("TipsContainer/TipLabel");
    progressBar = Bind<ProgressBar>("ProgressContainer/NewProgressBar");
    progressLabel = Bind<Label>("ProgressContainer/ProgressLabel");
    backgroundSprite = Bind<Sprite>("BackgroundSprite");
    bollWidget = BindNode("ProgressContainer/BollWidget");
    bollSprite = BindNode("ProgressContainer/BollWidget/BollSprite");
    // Comes last because it writes to the bar, the ball and the label bound above.
    setPercent(0);
}

void LoadingUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Followed from opening to closing only, unlike the subscriptions made in Init.
    StageMgr::Instance().OnSwitchGameStageProcessAction.Add(this, &LoadingUI::OnSwitchGameStageProcessAction);
    ShowRightsNotice();
    ShowRandomTip();
    // Clears what the last showing left on the bar by putting it at the start of a scene load.
    OnSwitchGameStageProcessAction(0);
    // During launch the picture set in the layout stays; later showings draw one from the atlas.
    if (!StageMgr::Instance().IsInGameStage(eGameStage::eGS_Launch)) {
        const std::string picture = Format("Loading{0}", RandomTool::GetRandValue(1, kPictureCount));
        UILogicToolMgr::Instance().SetSpriteWithAtlasName(backgroundSprite, "Loading1Atlas", picture);
    }
    if (BackgroundUI::Instance().IsMoreSquare()) {
        BackgroundUI::Instance().SetActive(true);
    }
}

void LoadingUI::OnPreClose() {
    BaseUI::OnPreClose();
    StageMgr::Instance().OnSwitchGameStageProcessAction.RemoveAll(this);
    // Hidden without asking IsMoreSquare again, so it goes even if the answer has changed since
    // opening.
    BackgroundUI::Instance().SetActive(false);
    LetTheLandscapeGo();
}

// A landscape shows again only at a later switch, which most often draws another: kept, the last few stood
// in the driver beside the new scene's pictures as it came. Its page holds it alone; the first page, with the
// bar's art, shows at every switch and stays.
void LoadingUI::LetTheLandscapeGo() {
    const AtlasSprite* shown = backgroundSprite->GetAtlasSprite();
    if (shown && shown->page > 0) {
        backgroundSprite->GetAtlas()->TextureOf(*shown)->LeaveDriver();
    }
}

void LoadingUI::Run() {
    // Until the layout has been bound there is no ball to turn and no bar to move.
    if (!bollSprite) {
        return;
    }
    if (parentGO->ActiveSelf()) {
        // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02
        // seconds turns the ball by -4.4 degrees.
        bollSprite->Rotate({0, 0, kBallDegreesPerSecond * Time::DeltaTime()});
    }
    if (isInited) {
        // Stands outside the check for the active screen, so the bar is kept up to date while
        // hidden.
        FollowBundleUpdate();
    }
}

void LoadingUI::SetActive(bool active) {
    // Loading comes first, as parentGO is read right after it. A call that changes nothing returns
    // here, which keeps OnPreOpen and OnPreClose in strict turns and their subscription single.
    if (!CheckLoadResource() || parentGO->ActiveSelf() == active) {
        return;
    }
    // The contents are prepared before the node is switched on, so the old picture and progress
    // are not seen.
    if (active) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(active);
}

void LoadingUI::UpdateUI(float ratio, const std::string& text) {
    if (!Edition::IsVest()) {
        setProgress(ratio, Format("{0} {1}%", text, PercentOf(ratio)));
    }
}

void LoadingUI::UpdateLoadedUI() {
    const int total = UIInitMgr::Instance().GetPreLoadUIList().Count();
    // Layouts are loaded at other times too, which must not move the bar.
    if (total == 0 || std::cmp_greater_equal(loadedUICnt, total)) {
        return;
    }
    // The count is not reset, so once it reaches the total later calls leave the bar alone. The
    // fifth of 20 windows puts the bar at 0.8 + 0.2 * 0.25 = 0.85.
    ++loadedUICnt;
    ShowStep(kWindowsStart + kWindowsShare * ShareOf(static_cast<int>(loadedUICnt), total), "LoadingUI_1");
}

void LoadingUI::ShowCopyProgress(int doneCount, int totalCount) {
    // Without a total nothing is known yet. ShareOf would call that finished and fill the bar, so
    // the call is dropped.
    if (totalCount > 0) {
        ShowStep(ShareOf(doneCount, totalCount), "LoadingUI_9");
    }
}

void LoadingUI::ShowDownloadProgress(int doneCount, int totalCount, std::int64_t doneBytes,
                                     std::int64_t totalBytes) {
    if (totalCount > 0) {
        const float share = ShareOf(doneCount, totalCount);
        // The bar and the percentage go by the number of files, the sizes by bytes. One of four
        // files done, with 0.5 of 2 MB, ends the text in 25(0.50MB/2.00MB)%.
        setProgress(share, Format(kDownloadText, PercentOf(share), SizeText(doneBytes, totalBytes),
                                  SizeText(totalBytes, totalBytes)));
    }
}

void LoadingUI::FollowBundleUpdate() {
    const AssetBundleVersionMgr& updater = AssetBundleVersionMgr::Instance();
    const AssetBundleVersionDownloadControl& run = updater.GetABDownloadControl();
    const Ref<StreamingAssetsControl> copy = run.GetStreamingAssetsControl();
    const Ref<RemoteAssetBundleControl> download = run.GetRemoteAssetBundleControl();
    // Both controls are checked for null before use, and updates that come too soon after the last
    // drawn one are left for a later frame.
    if (!updater.IsRunning() || run.IsDone() || !copy || !download ||
        Time::Now() - lastUpdateTime < kUpdateSeconds) {
        return;
    }
    // The run is either copying packed files or downloading, and the matching counters are read.
    if (run.IsStreamingAssets()) {
        ShowCopyProgress(copy->doneList().Count(), copy->totalProcess);
    } else {
        ShowDownloadProgress(download->doneList().Count(), download->totalProcess,
                             download->curDoneDownloadFileSize, download->totalDownloadFileSize);
    }
    // Set only after something was drawn, so the frames that returned early do not push the next
    // redraw back.
    lastUpdateTime = Time::Now();
}

void LoadingUI::ShowRightsNotice() {
    const Handle<Label> notice = parentGO->Get<Label>("NewLabel");
    // The label is optional in the layout, and the agreement data may not be loaded yet; the
    // notice then stays as it is.
    if (notice && AgreementCfgDataMgr::agreementCfgData) {
        notice->SetText(AgreementCfgDataMgr::agreementCfgData->copyRights);
    }
}

// The draw stops short of the last tip, which is therefore shown only when it is the one tip.
void LoadingUI::ShowRandomTip() {
    const List<Ref<LoadingTipsConfig>> tips = LoadingTipsConfigMgr::Instance().config.Values();
    // The label's parent is switched, so whatever surrounds the tip disappears with it.
    tipLabel->GetNode()->Parent()->SetActive(!tips.empty());
    if (!tips.empty()) {
        tipLabel->SetText(tips[Random::Range(0, tips.Count() - 1)]->Tip);
    }
}

void LoadingUI::setProgress(float value, std::string text) {
    // Start-up events can arrive before the layout is loaded; such progress is dropped.
    if (!parentGO) {
        return;
    }
    progressBar->SetValue(value);
    // The ball sits at the end of the filled part, measured from the middle of the bar: 0 gives
    // -725, 0.5 gives 0 and 1 gives 725. It reads the value back from the bar so that the two
    // agree.
    bollWidget->SetLocalPosition({progressBar->Value() * kBarWidth - kBarWidth / 2, 0, 0});
    progressLabel->SetText(std::move(text));
}

void LoadingUI::setPercent(float value) {
    setProgress(value, Format("{0}%", PercentOf(value)));
}

void LoadingUI::ShowStep(float value, std::string_view key) {
    setProgress(value, PreMsgCfgTool::GetMsgCfgFormat(key, PercentOf(value)));
}

void LoadingUI::OnLoadConfigAction(int current, int total) {
    // With half of the tables read the bar stands at 0.6 + 0.05 * 0.5 = 0.625 and the percentage
    // is 62.
    ShowStep(kTablesStart + kTablesShare * ShareOf(current, total), "LoadingUI_1");
}

void LoadingUI::OnLoadILHotFixed(const std::string& fileName) {
    // The bar stays at one place during this step; just the file name in the text changes.
    setProgress(kLibraryProgress, PreMsgCfgTool::GetMsgCfgFormat("LoadingUI_2", fileName));
}

void LoadingUI::OnStartSwitchGameStageAction(eGameStage target, eGameStage current) {
    // A wait left over from the last switch would uncover this one.
    playerWait.Stop();
    if (current == eGameStage::eGS_Login || current == eGameStage::eGS_Main) {
        SetActive(true);
    }
    // Checked second so that it wins: going from the main stage to a fight shows the screen above
    // and hides it here, within the same call.
    if (target == eGameStage::eGS_Fight || target == eGameStage::eGS_Lottery) {
        SetActive(false);
    }
}

void LoadingUI::OnSwitchGameStageProcessAction(float progress) {
    // The sum can pass 1 near the end: 0.95 becomes 1.06, which PercentOf reports as 100.
    setPercent(progress + kSceneStart);
}

void LoadingUI::OnSwitchGameStagePreSuccessAction(eGameStage, eGameStage) {
    // Time left over from a revive means the screen must cover this switch, even where its start
    // did not show it.
    if (waitingSeconds > 0) {
        SetActive(true);
    }
}

void LoadingUI::OnSwitchGameStageSuccessAction(eGameStage current, eGameStage previous) {
    if (previous != eGameStage::eGS_Launch) {
        // The handle is kept so that the start of the next switch can stop this wait.
        playerWait = StartTask(WaitForPlayer(), this);
    }
    // The login stage is uncovered at once instead of waiting for a player object.
    if (current == eGameStage::eGS_Login) {
        SetActive(false);
    }
}

void LoadingUI::OnPetDeathReviveAction() {
    // This wait is not held in playerWait, so the Stop at the start of a switch does not reach it.
    StartTask(WaitForFightEnd(), this);
}

Task LoadingUI::WaitForPlayer() {
    co_await NextFrame();
    co_await Until(HasPlayerObject);
    // The countdown begins once the player exists, so slow loading does not use it up. Without
    // time set by a revive the loop is skipped. It ends at or a little below 0, which the checks
    // for more than 0 treat as used up.
    while (waitingSeconds > 0) {
        waitingSeconds -= Time::DeltaTime();
        co_await NextFrame();
    }
    SetActive(false);
}

Task LoadingUI::WaitForFightEnd() {
    co_await Until(IsFightOver);
    // Set here but counted down in WaitForPlayer, after the next switch has succeeded.
    waitingSeconds = kReviveSeconds;
    SetActive(true);
    // Must follow SetActive, because opening the screen puts the bar back to the start of a scene
    // load.
    setPercent(kReviveProgress);
}

}  // namespace wm
