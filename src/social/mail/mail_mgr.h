#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "items/reward_item.h"

namespace MSG {
struct MailInfo;
struct MailSync;
struct MailDeleteRes;
struct MailGetThingsRes;
struct MailReadRes;
}  // namespace MSG

namespace wm {

enum class eGameStage : int;

/// The kinds of a mail's attachment, as the server numbers them.
enum eMailThingType : std::uint32_t {
    eMTT_Nothing = 0,
    eMTT_Gold = 1,
    eMTT_Diamond = 2,
    eMTT_Power = 3,
    eMTT_Rune = 4,
    eMTT_Pet = 5,
    eMTT_Item = 6,
    eMTT_PetItemId = 7,
    eMTT_Bike = 8,
    eMTT_GiftBag = 9,
    eMTT_LotteryEggPoint = 10,
    eMTT_Fatigue = 11,
    eMTT_ArenaPoint = 12,
    eMTT_PvpLeaguePoint = 13,
    eMTT_CrossPvpLeaguePoint = 14,
    eMTT_FestivalPointRMB = 15,
    eMTT_ConsortiaPoint = 16,
    eMTT_ConsortiaQuestStar = 17,
    eMTT_LendaryPoint = 18,
    eMTT_ConsortiaSciTechPoint = 19,
    eMTT_FestivalPointFree = 20,
    eMTT_Cnt = 21,
};

/// One stored mail and the server time at which it arrived, from which its lifetime counts.
class MailMsgInfo {
public:
    MailMsgInfo(Ref<MSG::MailInfo> mailInfo, std::uint32_t timeSync);

    /// Empty once expired; "mm:ss" or "hh:mm" under a day; whole days beyond.
    std::string GetLeftTimeString() const { return LeftTimeText(GetLeftSeconds()); }
    /// 0 once expired.
    std::uint32_t GetLeftSeconds() const;
    static std::string LeftTimeText(std::uint32_t leftSeconds);
    /// The whole days that the text of so many seconds shows, 0 under a day: the text stays while they do.
    static std::uint32_t LeftDays(std::uint32_t leftSeconds);
    RewardList GetRewardItemList() const;
    bool IsHaveThing() const;

    /// Attachments keep it until taken; a plain letter until read.
    bool IsRedPoint() const;

    Ref<MSG::MailInfo> mailInfo;
    std::uint32_t timeSync = 0;
};

/// The mailbox as the server pushes it. The window sends the take and delete requests; this takes the
/// replies.
class MailMgr : public Singleton<MailMgr>, public IGameModule {
public:
    using MailStore = OrderedMap<std::string, Ref<MailMsgInfo>>;

    void Init() override;
    void Release() override;

    void ReadMailReq(const List<std::string>& mailIds);
    const MailStore& GetAllMail() const { return mailInfoDict; }
    Ref<MailMsgInfo> GetMailById(const std::string& mailId) const { return mailInfoDict.Get(mailId); }

    /// Counts every change to the stored mails and their flags: a view of them that saw this count last
    /// shows them as they stand.
    std::uint64_t StoreChanges() const { return storeChanges; }

    /// Whether some mail asks for the player's attention; looked for again only once the store changed, since
    /// every flag it reads changes through the store, so an open of a thousand read mails walks none of them.
    bool AnyRedPoint();

    Event<> OnMailUpdateAction;
    Event<Ref<MSG::MailGetThingsRes>> OnMailGetThingAction;

    /// The titles of the deleted mails that were stored.
    Event<const List<std::string>&> OnMailDeleteAction;

private:
    void OnMailSync(Ref<MSG::MailSync> sync);
    void OnMailGetThingRes(Ref<MSG::MailGetThingsRes> reply);
    void OnMailReadRes(Ref<MSG::MailReadRes> reply);
    void OnMailDelete(Ref<MSG::MailDeleteRes> reply);
    void OnDisConnecAction();
    void OnStageSwitch(eGameStage target, eGameStage current);

    MailStore mailInfoDict;
    std::uint64_t storeChanges = 0;
    /// The store's changes when the red point was last looked for, and what was found.
    std::optional<std::uint64_t> redPointAt;
    bool anyRedPoint = false;
};

}  // namespace wm
