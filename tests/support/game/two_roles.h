#pragma once

#include <string_view>

#include "items/currency/currency_type.h"
#include "protocol/activity/mail.pb.h"
#include "protocol/battle/arena.pb.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::test {

/// Two roles in a sandbox of their own, for rules that rank or pay one against the other.
struct TwoRoles : OwnSandbox {
    void Settle() {
        while (mira.Pump() || wren.Pump()) {
        }
    }

    void Gm(SecondPlayer& player, std::string_view line) {
        player.OnServer([&](sandbox::Session& session) { sandbox::RunGmCommand(session, line); });
        Settle();
    }

    /// The role, given the ready-made arena teams, challenges the first rival offered.
    void ChallengeFirstArenaRival(SecondPlayer& player) {
        Gm(player, "arenateams");
        MSG::MsgArenaFightReq fight;
        fight.index = 0;
        player.Send(MSG_ARENA_FIGHT_REQ, fight);
        Settle();
    }

    std::uint64_t Balance(SecondPlayer& player, eCurrencyType currency) {
        std::uint64_t balance = 0;
        player.OnServer([&](sandbox::Session& session) { balance = sandbox::Balance(session, currency); });
        return balance;
    }

    /// The letters of that title that the role was sent.
    static List<Ref<MSG::MailInfo>> Letters(const SecondPlayer& player, std::string_view title) {
        List<Ref<MSG::MailInfo>> letters;
        for (const auto& sync : player.Received<MSG::MailSync>(MSG_MAIL_SYNC)) {
            for (const Ref<MSG::MailInfo>& mail : sync->mailInfos) {
                if (mail->title == title) {
                    letters.push_back(mail);
                }
            }
        }
        return letters;
    }

    static constexpr std::uint32_t kMiraSpecies = 4;

    SecondPlayer mira{server, "Mira", kMiraSpecies};
    SecondPlayer wren{server, "Wren", 1};
};

}  // namespace wm::test
