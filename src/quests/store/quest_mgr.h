#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "quests/store/quest_check_mgr.h"
#include "quests/store/quest_info.h"
#include "quests/talk/npc_talk_injector.h"

namespace MSG {
struct MsgQuestNpcGiverSync;
struct MsgQuestNpcResponserSync;
struct MsgQuestAcceptedQuestSync;
struct MsgQuestStateSync;
struct MsgQuestTargetStateSync;
struct MsgQuestErrReturn;
struct MsgQuestAcceptQuestRes;
struct MsgQuestCancelQuestRes;
struct MsgQuestGetRewardRes;
struct MsgQuestNpcCommandRes;
struct MsgQuestBaseInfo;
}  // namespace MSG

namespace wm {

/// The client's copy of the player's quests. The server owns them; this keeps what it was told, indexes the
/// quests by the NPCs that give and take them back, and plays the accept and completion movies before it
/// applies the change they belong to.
class QuestMgr : public Singleton<QuestMgr>, public IGameModule, public INpcTalkInjector {
public:
    using NpcQuestDict = OrderedMap<std::uint32_t, List<std::uint32_t>>;

    void Init() override;
    void Release() override;

    List<Ref<NpcTalkItem>> GetNpcTalkItems(std::uint32_t npcId) override;
    void OnItemSelected(const Ref<NpcObject>& npcObject, const Ref<TalkItemParam>& itemParam) override;

    Ref<QuestInfo> GetQuestInfo(std::uint32_t questId) const;

    /// A new list, in store order.
    List<Ref<QuestInfo>> GetAllQuestInfo() const;
    /// The same quests by id, in the same order, without a copy.
    const OrderedMap<std::uint32_t, Ref<QuestInfo>>& Quests() const { return questInfoDict; }
    /// Counts the changes to the quests held (one added, dropped, or its state or targets changed): what
    /// showed them at the same count shows them still.
    std::uint32_t Changes() const { return changes; }

    /// The last main-line record in store order; records without a row are skipped.
    Ref<QuestInfo> GetMainQuestInfo() const;
    std::uint32_t GetMainQuestId() const;

    /// Whether a main-line quest lies behind the player.
    bool IsMainQuestFinished(std::uint32_t questId) const;
    bool IsQuestAcceped(std::uint32_t questId) const;

    const NpcQuestDict& GetNpcGiverQuestDict() const { return npcGiverQuestDict; }

    /// Each only asks: the store changes when the server's syncs say so.
    void AcceptQuestReq(std::uint32_t questId, std::uint32_t npcGiverId);
    void GetQuestRewardReq(std::uint32_t questId, std::uint32_t npcId);
    void NpcCommandReq(eQuestTargetType targetType, std::uint32_t questId, std::uint32_t npcId,
                       std::uint32_t param1, std::uint32_t param2);

    void OnDisConnecAction();

    Event<> OnQuestSynchronizationDoneAction;
    Event<Ref<QuestInfo>> OnQuestChangeAction;
    Event<Ref<QuestInfo>> OnQuestAcceptAction;
    Event<Ref<QuestInfo>> OnQuestFinishedAction;
    Event<Ref<QuestInfo>> OnQuestCompleteAction;
    Event<Ref<MSG::MsgQuestGetRewardRes>> OnQuestRewardResAction;
    Event<std::uint32_t> OnNpcBindQustAction;

private:
    void OnQuestNpcGiverSync(Ref<MSG::MsgQuestNpcGiverSync> sync);
    void OnQuestNpcResponserSync(Ref<MSG::MsgQuestNpcResponserSync> sync);
    void bindNpcQuests(NpcQuestDict& index, std::uint32_t npcId,
                       const List<Ref<MSG::MsgQuestBaseInfo>>& quests);
    void OnAllAcceptedQuestSync(Ref<MSG::MsgQuestAcceptedQuestSync> sync);
    void OnQuestStateSync(Ref<MSG::MsgQuestStateSync> sync);
    void onQuestState(Ref<MSG::MsgQuestStateSync> sync);
    void OnQuestTargetStateSync(Ref<MSG::MsgQuestTargetStateSync> sync);
    void OnQuestErrReturnSync(Ref<MSG::MsgQuestErrReturn> error);
    void OnAcceptedQuestRes(Ref<MSG::MsgQuestAcceptQuestRes> reply);
    void onQuestAccepted(Ref<MSG::MsgQuestAcceptQuestRes> reply);
    void OnCancelQuestRes(Ref<MSG::MsgQuestCancelQuestRes> reply);
    void OnQuestRewardRes(Ref<MSG::MsgQuestGetRewardRes> reply);
    void OnNpcCommandRes(Ref<MSG::MsgQuestNpcCommandRes> reply);

    void onQuestCompleteHandle(const Ref<QuestInfo>& quest);
    void handleAccpetedTalkTarget(const Ref<QuestInfo>& quest);
    void tidyQuestStatus();
    Ref<QuestInfo> TakeOrAdd(std::uint32_t questId);

    /// Runs `apply` after the movie, or at once for none. A disconnect meanwhile drops it: the store it
    /// was meant for is gone.
    void AfterMovie(int movieId, Action<> apply);

    OrderedMap<std::uint32_t, Ref<QuestInfo>> questInfoDict;
    NpcQuestDict npcGiverQuestDict;
    NpcQuestDict npcResponserQuestDict;
    QuestCheckMgr questCheckMgr;
    std::uint32_t connectionSerial = 0;
    std::uint32_t changes = 0;
};

/// Whether the quest asks for a pet, an egg or a rune to be handed over.
bool IsHaveDeliveryTarget(const QuestInfo& quest);

}  // namespace wm
