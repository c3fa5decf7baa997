// The mailbox: kept with the role, a welcome letter with gold and seeds and a plain letter on the first
// entry, and `sendmail` to post more.
#include "sandbox/features/mail.h"

#include <algorithm>

#include "protocol/activity/mail.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/gm_commands.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kMailLifetime = MSG::MAIL_EXPIRED_SECONDS;
constexpr std::uint32_t kWelcomeGold = 2000;
constexpr std::uint32_t kLanternSeed = 100000;
constexpr std::uint32_t kWelcomeSeeds = 3;

// `mails` stands in the order of posting. `lastId` only counts up, so a deleted letter's id is not
// used again: after m1 and m2, with m2 deleted, the next is m3.
struct Mailbox {
    static constexpr char kSection[] = "mailbox";
    List<Ref<MSG::MailInfo>> mails;
    std::uint32_t lastId = 0;
};
WM_SANDBOX_SAVED(Mailbox, mails, lastId);

Mailbox& BoxOf(Session& session) {
    return RoleOf(session).Section<Mailbox>();
}

bool Is(const MSG::MailThingInfo& thing, MailThing kind) {
    return thing.mailType == static_cast<std::uint32_t>(kind);
}

// Each mail lives from its send time; the pushed `leftTime` is what remains of that now.
Ref<MSG::MailInfo> ForPush(Session& session, const MSG::MailInfo& stored) {
    // Works on a copy, so that the time left at this moment is not written into the stored letter.
    auto mail = MakeRef<MSG::MailInfo>(stored);
    // A send time later than the present clock counts as age 0; without the `min` the unsigned
    // subtraction would wrap and the letter would look long expired.
    const std::uint32_t age = session.Server().Now() - std::min(stored.sendtime, session.Server().Now());
    // An expired letter is still pushed, with 0 seconds left.
    mail->leftTime = age >= kMailLifetime ? 0 : kMailLifetime - age;
    return mail;
}

// Sends just the letters it is given: the whole box on entering the world, a single one when a
// letter is posted to a role who is online.
void Push(Session& session, const List<Ref<MSG::MailInfo>>& mails) {
    MSG::MailSync sync;
    for (const Ref<MSG::MailInfo>& mail : mails) {
        sync.mailInfos.push_back(ForPush(session, *mail));
    }
    session.Send(MSG_MAIL_SYNC, sync);
}

// Stores the letter and tells the client nothing; a caller that wants it seen at once must pass
// the result to `Push`. It takes the role and the time rather than a session, so that a role who
// is offline can be written to. The returned letter is the one in the box, not a copy.
Ref<MSG::MailInfo> Post(Role& role, std::uint32_t now, std::string title, std::string content,
                        List<Ref<MSG::MailThingInfo>> things) {
    Mailbox& box = role.Section<Mailbox>();
    auto mail = MakeRef<MSG::MailInfo>();
    mail->mailid = "m" + std::to_string(++box.lastId);
    mail->title = std::move(title);
    mail->content = std::move(content);
    mail->sendtime = now;
    mail->thinginfos = std::move(things);
    box.mails.push_back(mail);
    return mail;
}

Ref<MSG::MailInfo> Post(Session& session, std::string title, std::string content,
                        List<Ref<MSG::MailThingInfo>> things) {
    return Post(RoleOf(session), session.Server().Now(), std::move(title), std::move(content),
                std::move(things));
}

// Posts without pushing; `SendMailbox` delivers both letters with the rest of the box when the
// role enters the world.
void SendWelcome(Session& session) {
    Post(session, "Welcome to Wildmere",
         "Welcome, trainer! The post office sends you a purse of gold and a few lantern seeds to start with. "
         "Take them before the letter expires.",
         {MakeMailThing(MailThing::Gold, kWelcomeGold),
          MakeMailThing(MailThing::Item, kLanternSeed, kWelcomeSeeds)});
    Post(session, "Notes from the ferry",
         "The ferryman asks every new trainer to keep to the paths near the river: the reeds hide nests.",
         {});
}

void SendMailbox(Session& session) {
    Push(session, BoxOf(session).mails);
}

// Gives the stored letter itself, so what `OnRead` and `OnTake` set on it stays in the box.
// Callers test the result, as the client may name a letter that is not there.
Ref<MSG::MailInfo> Find(Session& session, const std::string& mailId) {
    return BoxOf(session).mails.Find([&](const Ref<MSG::MailInfo>& mail) { return mail->mailid == mailId; });
}

// Pays each attachment by its kind; a kind outside these four pays nothing. It neither checks nor
// marks the letter, so the caller must do both, or a second call would pay again.
void Pay(Session& session, const MSG::MailInfo& mail) {
    for (const Ref<MSG::MailThingInfo>& thing : mail.thinginfos) {
        if (Is(*thing, MailThing::Gold)) {
            GiveCurrency(session, eCurrencyType::eCT_Gold, thing->param1);
        } else if (Is(*thing, MailThing::Diamond)) {
            GiveCurrency(session, eCurrencyType::eCT_Diamond, thing->param1);
        } else if (Is(*thing, MailThing::LeagueStorePoint)) {
            GiveCurrency(session, eCurrencyType::eCT_PvpLeaguePoint, thing->param1);
        } else if (Is(*thing, MailThing::Item)) {
            GiveItem(session, thing->param1, thing->param2);
        }
    }
}

// The reply names only the letters that were found, and it is sent even when that leaves it empty.
void OnRead(Session& session, const MSG::MailReadReq& request) {
    MSG::MailReadRes reply;
    for (const std::string& mailId : request.mailid) {
        if (const Ref<MSG::MailInfo> mail = Find(session, mailId)) {
            mail->isReaded = true;
            reply.mailid.push_back(mailId);
        }
    }
    session.Send(MSG_MAIL_READ_RES, reply);
}

void OnTake(Session& session, const MSG::MailGetThingsReq& request) {
    MSG::MailGetThingsRes reply;
    for (const std::string& mailId : request.mailid) {
        const Ref<MSG::MailInfo> mail = Find(session, mailId);
        // Letters already emptied, or with nothing attached, are left out of the reply. As the
        // mark is set inside the loop, an id named twice in one request is paid once.
        if (mail && !mail->isGetThing && !mail->thinginfos.empty()) {
            Pay(session, *mail);
            mail->isGetThing = true;
            reply.mailid.push_back(mailId);
        }
    }
    session.Send(MSG_MAIL_GET_THINGS_RES, reply);
}

void OnDelete(Session& session, const MSG::MailDeleteReq& request) {
    MSG::MailDeleteRes reply;
    List<Ref<MSG::MailInfo>>& mails = BoxOf(session).mails;
    for (const std::string& mailId : request.mailid) {
        // The count of removed letters tells whether the id was known. A repeated id removes
        // nothing the second time and so is confirmed once. Attachments are not looked at here: a
        // letter goes with whatever it still holds.
        const int erased =
            mails.RemoveAll([&](const Ref<MSG::MailInfo>& mail) { return mail->mailid == mailId; });
        if (erased != 0) {
            reply.mailid.push_back(mailId);
        }
    }
    session.Send(MSG_MAIL_DELETE_RES, reply);
}

// The post office says no by naming none of the mails asked for.
void RefuseRead(Session& session, const MSG::MailReadReq&) {
    session.Send(MSG_MAIL_READ_RES, MSG::MailReadRes());
}

// Pays nothing and leaves the letters as they were, so their things can still be taken later.
void RefuseTake(Session& session, const MSG::MailGetThingsReq&) {
    session.Send(MSG_MAIL_GET_THINGS_RES, MSG::MailGetThingsRes());
}

// sendmail [gold]: a letter, with that much gold attached when given.
void SendMailCommand(Session& session, const GmArguments& arguments) {
    // Without an argument the gold is 0, which makes a plain letter with no attachment.
    const std::uint32_t gold = arguments.NumberOr<std::uint32_t>(0, 0);
    List<Ref<MSG::MailThingInfo>> things;
    if (gold != 0) {
        things.push_back(MakeMailThing(MailThing::Gold, gold));
    }
    const bool isGift = gold != 0;
    const Ref<MSG::MailInfo> mail = Post(
        session, isGift ? "A gift of gold" : "A letter from the ranger",
        isGift ? Format("The village council sends you {0} gold for the help you gave on the roads. Spend "
                        "it well.",
                        gold)
               : "The ranger writes that the meadow birds have come back early this year, and wishes you "
                 "good luck on the road.",
        std::move(things));
    // Only the new letter goes out, not the whole box.
    Push(session, {mail});
}

WM_SANDBOX_HOOK(RoleCreated, SendWelcome);
WM_SANDBOX_HOOK(EnterWorld, SendMailbox);
WM_SANDBOX_HANDLER(MSG_MAIL_READ_REQ, OnRead);
WM_SANDBOX_HANDLER(MSG_MAIL_GET_THINGS_REQ, OnTake);
WM_SANDBOX_HANDLER(MSG_MAIL_DELETE_REQ, OnDelete);
WM_SANDBOX_REFUSAL(MSG_MAIL_READ_REQ, RefuseRead);
WM_SANDBOX_REFUSAL(MSG_MAIL_GET_THINGS_REQ, RefuseTake);
WM_SANDBOX_GM(sendmail, SendMailCommand);

}  // namespace

// For gold, diamonds and league points `param2` stays 0, and `Pay` reads it for items alone.
Ref<MSG::MailThingInfo> MakeMailThing(MailThing kind, std::uint32_t param1, std::uint32_t param2) {
    auto thing = MakeRef<MSG::MailThingInfo>();
    thing->mailType = static_cast<std::uint32_t>(kind);
    thing->param1 = param1;
    thing->param2 = param2;
    return thing;
}

void SendLetter(GameServer& server, Role& role, std::string title, std::string content,
                List<Ref<MSG::MailThingInfo>> things) {
    // Stored before the role is looked up online, so an offline role finds the letter through
    // `SendMailbox` on the next entry.
    const Ref<MSG::MailInfo> mail =
        Post(role, server.Now(), std::move(title), std::move(content), std::move(things));
    if (const Ref<Session> session = FindOnline(server, role.id)) {
        Push(*session, {mail});
    }
}

// This is the live list, not a copy: later posts and deletions show in it.
const List<Ref<MSG::MailInfo>>& LettersOf(Role& role) {
    return role.Section<Mailbox>().mails;
}

}  // namespace wm::sandbox
