// Gift codes: each sample code gives its rewards once to each role.
#include "sandbox/features/redeem_codes.h"

#include <algorithm>

#include "protocol/activity/redeem.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {
namespace {

// Sent to the client as the reply's errorCode.
constexpr int kRedeemed = 0;
constexpr int kNoSuchCode = -1;
constexpr int kAlreadyUsed = 1;

constexpr std::uint32_t kLanternSeed = 100000;

// An itemNumber of 0 means that the code gives gold only, which is why an entry may leave out the
// last two values.
struct SampleCode {
    std::string_view code;
    std::uint32_t gold;
    std::uint32_t itemId = 0;
    std::uint32_t itemNumber = 0;
};

// The announcement offers WELCOME, a satchel for newcomers; WILDMERE comes only by the game server's own
// request.
constexpr SampleCode kSampleCodes[] = {{"WELCOME", 1000, kLanternSeed, 5}, {"WILDMERE", 500}};

// Gives the item and lists it in the reply, so both show the same number: WELCOME adds one entry
// of 5, WILDMERE none.
void GiveSampleItem(Session& session, const SampleCode& sample, MSG::MsgRedeemCodeRes& reply) {
    if (sample.itemNumber == 0) {
        return;
    }
    GiveItem(session, sample.itemId, sample.itemNumber);
    const auto item = MakeRef<MSG::MsgRedeemItemInfo>();
    item->itemId = sample.itemId;
    item->itemNumber = sample.itemNumber;
    reply.itemInfos.push_back(item);
}

// Kept in each role's own section, so a code used by one role stays open to the others.
struct RedeemedCodes {
    static constexpr char kSection[] = "redeemed_codes";
    List<std::string> codes;
};
WM_SANDBOX_SAVED(RedeemedCodes, codes);

MSG::MsgRedeemCodeRes Redeem(Session& session, const std::string& code) {
    MSG::MsgRedeemCodeRes reply;
    // The match is exact, including case: "welcome" is not found. The end pointer must not be
    // read, so the unknown code is ruled out before `sample` is used.
    const auto* sample = std::ranges::find(kSampleCodes, code, &SampleCode::code);
    List<std::string>& used = RoleOf(session).Section<RedeemedCodes>().codes;
    if (sample == std::end(kSampleCodes)) {
        reply.errorCode = kNoSuchCode;
    } else if (std::ranges::count(used, code) != 0) {
        reply.errorCode = kAlreadyUsed;
    } else {
        // Only a successful redemption is recorded; the two refusals leave the list, the gold and
        // the items untouched.
        used.push_back(code);
        GiveCurrency(session, eCurrencyType::eCT_Gold, sample->gold);
        GiveSampleItem(session, *sample, reply);
        reply.errorCode = kRedeemed;
        reply.gold = sample->gold;
    }
    return reply;
}

void OnRedeemCode(Session& session, const MSG::MsgRedeemCodeReq& request) {
    session.Send(MSG_REDEEMCODE_RES, Redeem(session, request.redeemCode));
}

WM_SANDBOX_HANDLER(MSG_REDEEMCODE_REQ, OnRedeemCode);

}  // namespace

void RedeemAcceptedCode(GameServer& server, std::uint64_t roleId, const std::string& code) {
    // The lambda borrows the parameters by reference, so it must not outlive this call.
    server.Run([&] {
        // For a role who is not online nothing happens: no reward is given and the code stays
        // unused.
        if (const Ref<Session> session = FindOnline(server, roleId)) {
            session->Send(MSG_REDEEMCODE_RES, Redeem(*session, code));
        }
    });
}
}  // namespace wm::sandbox
