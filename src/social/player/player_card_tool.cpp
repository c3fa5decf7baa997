/*
 * Draws the pieces that several player displays share: the VIP number as digit sprites, the own
 * player's experience bar, and guild names as label text. The functions keep no state: VIP level
 * and guild name come from the caller, while experience and the own guild are read from their
 * managers at call time. OwnGuildName goes through GuildName, so an unreachable script object ends
 * in the same text as an empty name.
 */
#include "social/player/player_card_tool.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "hotupdate/il_object_model.h"
#include "pets/tables/character_config.h"
#include "world/players/player_mgr.h"

namespace wm::PlayerCardTool {
namespace {

constexpr std::uint32_t kTen = 10;

void ShowDigit(Sprite& sprite, std::uint32_t digit) {
    // VIP 7 picks "HDT_7"; VIP 12 picks "HDT_1" and "HDT_2".
    sprite.SetSpriteName(Format("HDT_{0}", digit));
    // Follows the name, so that the size is that of the new digit's picture.
    sprite.SetNaturalSize();
}

}  // namespace

void ShowVipDigits(Handle<Sprite> first, Handle<Sprite> second, std::uint32_t vip) {
    if (vip < kTen) {
        ShowDigit(*first, vip);
        second->SetSpriteName("");
    } else {
        ShowDigit(*first, vip / kTen);
        ShowDigit(*second, vip % kTen);
    }
}

void ShowOwnExperience(Handle<ProgressBar> bar, Handle<Label> text) {
    const auto level = static_cast<std::uint32_t>(PlayerMgr::Instance().GetLevel());
    const std::int64_t exp = PlayerMgr::Instance().GetExp();
    if (level >= CharacterConfig::MAX_LV()) {
        bar->SetValue(1);
        if (text) {
            text->SetText("MAX");
        }
    } else if (const Ref<CharacterConfig> next = CharacterConfigMgr::Instance().GetConfig(level + 1)) {
        // Progress is measured against the row of the next level: 50 of 200 gives 0.25 and
        // "50/200". The zero test keeps the division defined.
        bar->SetValue(next->Exp == 0 ? 1 : static_cast<float>(exp) / static_cast<float>(next->Exp));
        if (text) {
            text->SetText(Format("{0}/{1}", exp, next->Exp));
        }
    }
}

std::string GuildName(std::string_view name) {
    return name.empty() ? MsgCfgTool::GetMsgByMsgId("PlayerInfo_NoInConsortia") : Markup::Escape(name);
}

std::string OwnGuildName() {
    const ILObjectModel guilds = ILObjectModel::GetSingleInstance("ConsortiaMgr");
    return GuildName(guilds ? guilds.GetMethodReturn<std::string>("GetConsortiaName") : std::string());
}

}  // namespace wm::PlayerCardTool
