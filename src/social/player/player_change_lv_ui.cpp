/*
 * Fills and queues the window that compares a player's values before and after a level change.
 * Init subscribes to PlayerMgr's level event and Release unsubscribes, so the handler can run
 * while the window's controls are not yet loaded. The handler takes current power and fatigue from
 * the message and the upper limits from the two levels' table rows, writes every row, and then
 * hands the window to MainSceneOpenUIMgr.
 */
#include "social/player/player_change_lv_ui.h"

#include <string>

#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "pets/tables/character_config.h"
#include "protocol/system/player.pb.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// Signed, so that a value that fell shows "-n" rather than a wrapped-around gain; a loss is drawn in the bad
// colour over the label's good one.
std::string Gain(std::uint32_t from, std::uint32_t to) {
    // Both sides are widened before subtracting: 120 to 100 gives -20, where unsigned arithmetic
    // would wrap. No change gives "+0".
    const std::int64_t difference = static_cast<std::int64_t>(to) - static_cast<std::int64_t>(from);
    return difference < 0 ? Format("[DC3B2C]{0}[-]", difference) : "+" + std::to_string(difference);
}

// Without a current VIP row the bonus counts as 0.
std::uint32_t VipPowerBonus() {
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    return vip ? vip->PowerUpLimit : 0;
}

}  // namespace

WM_WINDOW(PlayerChangeLvUI);

void PlayerChangeLvUI::Init() {
    TBaseUI::Init();
    PlayerMgr::Instance().OnPlayerChangeLvAction.Add(this, &PlayerChangeLvUI::onPlayerChangeLvAction);
}

void PlayerChangeLvUI::Release() {
    TBaseUI::Release();
    // Must name the same object and method as the Add in Init.
    PlayerMgr::Instance().OnPlayerChangeLvAction.Remove(this, &PlayerChangeLvUI::onPlayerChangeLvAction);
}

void PlayerChangeLvUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    toLvLabel = Bind<Label>("ChangeLv/ToLabel");
    currentPower = BindRow("CurrentPower");
    maxPower = BindRow("MaxPower");
    maxPetLv = BindRow("MaxPetLv");
    maxFatigue = BindRow("MaxFatigue");
    currentFatigue = BindRow("CurrentFatigue");
    CloseOnClick("BlurButton");
}

// Each row node has the same three child labels, so its name alone is enough to bind it.
PlayerChangeLvUI::Row PlayerChangeLvUI::BindRow(std::string_view name) const {
    const std::string path(name);
    return {Bind<Label>(path + "/FromLabel"), Bind<Label>(path + "/ToLabel"),
            Bind<Label>(path + "/AddValLabel")};
}

void PlayerChangeLvUI::ShowRow(const Row& row, std::uint32_t from, std::uint32_t to) {
    row.from->SetText(std::to_string(from));
    row.to->SetText(std::to_string(to));
    row.gain->SetText(Gain(from, to));
}

void PlayerChangeLvUI::onPlayerChangeLvAction(Ref<MSG::MsgPlayerChangeLvSync> change) {
    const CharacterConfigMgr& levels = CharacterConfigMgr::Instance();
    const Ref<CharacterConfig> before = levels.GetConfig(change->fromLv, false);
    const Ref<CharacterConfig> after = levels.GetConfig(change->toLv, false);
    // Three rows need both table entries, so if either is missing the window is neither filled nor
    // queued.
    if (!before || !after) {
        return;
    }
    // The labels are bound in OnInitUICtrl, so loading has to come before the first SetText.
    CheckLoadResource();
    toLvLabel->SetText(std::to_string(change->toLv));
    ShowRow(currentPower, change->fromPower, change->toPower);
    // The same bonus goes on both sides and cancels out in the gain: 1000 to 1200 with a bonus of
    // 100 reads 1100, 1300, +200.
    const std::uint32_t bonus = VipPowerBonus();
    ShowRow(maxPower, before->MaxPower + bonus, after->MaxPower + bonus);
    ShowRow(maxPetLv, before->SpriteMaxLv, after->SpriteMaxLv);
    ShowRow(maxFatigue, before->MaxFatigue, after->MaxFatigue);
    ShowRow(currentFatigue, change->fromFatigue, change->toFatigue);
    MainSceneOpenUIMgr::Instance().OpenUI(this);
}

}  // namespace wm
