#include "hotupdate/adaptors/adaptor_list.h"

#include "activities/store/common_store_mgr.h"
#include "activities/store/store_config.h"
#include "activities/store/store_item_info.h"
#include "battle/check_can_fight.h"
#include "config/item_config.h"
#include "core/game_module.h"
#include "core/time_mgr.h"
#include "engine/script/script.h"
#include "hotupdate/adaptors/base_ui_il_adaptor.h"
#include "hotupdate/adaptors/config_base_il_adaptor.h"
#include "items/craft/item_merge_handle.h"
#include "items/rewards/preview/reward_preview_data.h"
#include "login/login_module.h"
#include "net/script_socket.h"
#include "pets/follow/follow_view.h"
#include "pets/items/item_pressers.h"
#include "pets/pet_mgr.h"
#include "pets/select/common_pet_selector.h"
#include "pets/species/pet_container.h"
#include "pets/species/pet_info_ui.h"
#include "pets/stats/pet_extra_value_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/league/pvp_league_match_ui.h"
#include "pvp/league/pvp_league_waiting_ui.h"
#include "pvp/ranks/common_pvp_rank_ui.h"
#include "quests/guide/guide_module.h"
#include "quests/talk/npc_talk_injector.h"
#include "ui/hud/main_scene_ui_check.h"
#include "ui/widgets/switch_around_tool.h"
#include "world/movement/walk_checks.h"
#include "world/npc/check_delete_npc.h"
#include "world/npc/npc_object.h"

namespace wm {
namespace {

struct ICheckCanFightILAdaptor : ILAdaptor<ICheckCanFight> {
    bool IsCanFight() override { return model.GetMethodReturn<bool>("IsCanFight"); }
};

struct ICheckCanWalkILAdaptor : ILAdaptor<ICheckCanWalk> {
    bool IsCanWalk() override { return model.GetMethodReturn<bool>("IsCanWalk"); }
};

struct ICommonStoreHandlerILAdaptor : ILAdaptor<ICommonStoreHandler> {
    eCurrencyType GetCurrencyType() const override {
        return static_cast<eCurrencyType>(model.GetMethodReturn<int>("GetCurrencyType"));
    }
};

struct IStoreItemInfoILAdaptor : ILAdaptor<IStoreItemInfo> {
    std::uint32_t GetStoreId() const override { return model.GetMethodReturn<std::uint32_t>("GetStoreId"); }
    eStoreType GetStoreType() const override {
        return static_cast<eStoreType>(model.GetMethodReturn<std::uint32_t>("GetStoreType"));
    }
    Ref<ItemConfig> GetItemConfig() const override {
        return model.GetMethodReturn<Ref<ItemConfig>>("GetItemConfig");
    }
    std::uint32_t GetPrice() const override { return model.GetMethodReturn<std::uint32_t>("GetPrice"); }
    bool IsBuyCntLimit() const override { return model.GetMethodReturn<bool>("IsBuyCntLimit"); }
    std::uint32_t GetLeftCnt() const override { return model.GetMethodReturn<std::uint32_t>("GetLeftCnt"); }
};

struct ICheckChangeSceneILAdaptor : ILAdaptor<ICheckChangeScene> {
    bool IsCanChangeScene() override { return model.GetMethodReturn<bool>("IsCanChangeScene"); }
};

struct ICheckDeleteNpcILAdaptor : ILAdaptor<ICheckDeleteNpc> {
    bool IsCanDelete(std::uint32_t npcId) override {
        return model.GetMethodReturn<bool>("IsCanDelete", npcId);
    }
};

struct INpcTalkInjectorILAdaptor : ILAdaptor<INpcTalkInjector> {
    List<Ref<NpcTalkItem>> GetNpcTalkItems(std::uint32_t npcObjectId) override {
        return model.GetMethodReturn<List<Ref<NpcTalkItem>>>("GetNpcTalkItems", npcObjectId);
    }

    void OnItemSelected(const Ref<NpcObject>& npcObject, const Ref<TalkItemParam>& itemParam) override {
        model.Invoke("OnItemSelected", npcObject, itemParam);
    }
};

struct IBasePresserILAdaptor : ILAdaptor<IBasePresser> {
    bool CheckBase(const Ref<MSG::MsgPetInfo>& pet) override {
        return model.GetMethodReturn<bool>("CheckBase", pet);
    }

    bool CanPressNext(const Ref<ItemConfig>& item, std::uint32_t count,
                      const Ref<MSG::MsgPetInfo>& pet) override {
        return model.GetMethodReturn<bool>("CanPressNext", item, count, pet);
    }

    bool CheckFinal() override { return model.GetMethodReturn<bool>("CheckFinal"); }

    Ref<MSG::MsgPetInfo> GetClonePetInfo() const override {
        return model.GetMethodReturn<Ref<MSG::MsgPetInfo>>("GetClonePetInfo");
    }
};

struct ICheckPetCanDeleteILAdaptor : ILAdaptor<ICheckPetCanDelete> {
    bool IsCanPetDelete(std::uint64_t petId) override {
        return model.GetMethodReturn<bool>("IsCanPetDelete", petId);
    }

    ePetCanDeleteType GetPetCanDeleteType() override {
        return model.GetMethodReturn<ePetCanDeleteType>("GetPetCanDeleteType");
    }
};

struct IPetExtraAddValueEventILAdaptor : ILAdaptor<IPetExtraAddValueEvent> {
    float GetPetExtraAddValue(const Ref<MSG::MsgPetInfo>& pet, ePetValueType stat) override {
        return model.GetMethodReturn<float>("GetPetExtraAddValue", pet, stat);
    }
};

struct IPetExtraAttrSystemEventILAdaptor : ILAdaptor<IPetExtraAttrSystemEvent> {
    Ref<MSG::MsgPetExtraAttrSystem> GetPetExtraAttrSystemEvent(const Ref<MSG::MsgPetInfo>& pet) override {
        return model.GetMethodReturn<Ref<MSG::MsgPetExtraAttrSystem>>("GetPetExtraAttrSystemEvent", pet);
    }
};

struct ICommonPetSelectorILAdaptor : ILAdaptor<ICommonPetSelector> {
    std::string GetParentGOName() override { return model.GetMethodReturn<std::string>("GetParentGOName"); }
    void InitContainer(Handle<Node> panel) override { model.Invoke("InitContainer", panel); }
    void RefreshContainer(const PetIds& selected, bool isReposition) override {
        model.Invoke("RefreshContainer", selected, isReposition);
    }
    bool Fliter(const Ref<MSG::MsgPetInfo>& pet) override {
        return model.GetMethodReturn<bool>("Fliter", pet);
    }
    bool IsForbid(const Ref<MSG::MsgPetInfo>& pet) override {
        return model.GetMethodReturn<bool>("IsForbid", pet);
    }
    bool OnAdd(PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) override {
        return Change("OnAdd", selected, pet);
    }
    bool OnRemove(PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) override {
        return Change("OnRemove", selected, pet);
    }
    void Clear() override { model.Invoke("Clear"); }
    void OnPreOpen() override { model.Invoke("OnPreOpen"); }
    void OnPreClose() override { model.Invoke("OnPreClose"); }

private:
    // Lists cross as copies: the script changes the table that it is given, which is read back.
    bool Change(const char* method, PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) {
        const ScriptValue ids = Script::Held(selected);
        const bool answer = model.GetMethodReturn<bool>(method, ids, pet);
        selected = ids.As<PetIds>();
        return answer;
    }
};

struct IPetInfoContainerILAdaptor : ILAdaptor<IPetInfoContainer> {
    void SetVisible(bool visible) override { model.Invoke("SetVisible", visible); }
    bool IsVaild(const Ref<PetInfoContainerData>& data) override {
        return model.GetMethodReturn<bool>("IsVaild", data);
    }
    void Refresh(const Ref<PetInfoContainerData>& data) override { model.Invoke("Refresh", data); }
    void Clear() override { model.Invoke("Clear"); }
};

struct IFollowViewILAdaptor : ILAdaptor<IFollowView> {
    void DoRun() override { model.Invoke("DoRun"); }
    void DoIdle() override { model.Invoke("DoIdle"); }
    void DoWalk() override { model.Invoke("DoWalk"); }
};

struct IGameModuleILAdpator : NamedILAdaptor<IGameModule> {
    void Init() override { model.Invoke("Init"); }
    void Release() override { model.Invoke("Release"); }
    void Run() override { model.Invoke("Run"); }
};

struct IGuideModuleILAdaptor : ILAdaptor<IGuideModule> {
    void Init() override { model.Invoke("Init"); }
    void Run() override { model.Invoke("Run"); }
    void Release() override { model.Invoke("Release"); }
    bool IsGuiding() const override { return model.GetMethodReturn<bool>("IsGuiding"); }
};

struct ILoginModuleILAdaptor : ILAdaptor<ILoginModule> {
    void Init() override { model.Invoke("Init"); }
    void Release() override { model.Invoke("Release"); }
    void Run() override { model.Invoke("Run"); }
    void Logout() override { model.Invoke("Logout"); }
};

struct IRewardPreviewContainerILAdaptor : ILAdaptor<IRewardPreviewContainer> {
    void Refresh(eActivityType type, const RewardPreviewTabs& tabs, int selected) override {
        model.Invoke("Refresh", type, tabs, selected);
    }

    void OnSelectTab(const Ref<RewardPreviewUIData>& tab) override { model.Invoke("OnSelectTab", tab); }
};

struct IMainSceneUICheckILAdaptor : ILAdaptor<IMainSceneUICheck> {
    bool IsCanOpenMainSceneUI() override { return model.GetMethodReturn<bool>("IsCanOpenMainSceneUI"); }
};

struct ISwitchObjectILAdaptor : NamedILAdaptor<ISwitchObject> {
    void OnSwitchIn() override { model.Invoke("OnSwitchIn"); }
    void OnSwitchOut() override { model.Invoke("OnSwitchOut"); }
};

struct ITimeModuleILAdaptor : NamedILAdaptor<ITimeModule> {
    void OnTimeEvent(eTimeEventType eTET) override { model.Invoke("OnTimeEvent", eTET); }
};

struct IPvpLeagueWaitingHandlerILAdaptor : ILAdaptor<IPvpLeagueWaitingHandler> {
    bool IsGiveUpButtonVisible() override { return model.GetMethodReturn<bool>("IsGiveUpButtonVisible"); }
    void Init() override { model.Invoke("Init"); }
    void Release() override { model.Invoke("Release"); }
    void GiveUpBtnClicked() override { model.Invoke("GiveUpBtnClicked"); }
};

// A handler whose script lacks an operation, or calls its base from it, gets the class's own.
struct IPvpLeagueMatchHandlerILAdaptor : ILAdaptor<IPvpLeagueMatchHandler> {
    // Its window is made with it, though not opened.
    IPvpLeagueMatchHandlerILAdaptor() : ILAdaptor(&PvpLeagueMatchUI::Instance()) {}

    void OnPreOpen() override {
        InvokeOr("OnPreOpen", [&] { IPvpLeagueMatchHandler::OnPreOpen(); });
    }
    void OnPreClose() override {
        InvokeOr("OnPreClose", [&] { IPvpLeagueMatchHandler::OnPreClose(); });
    }
    void Refresh() override {
        InvokeOr("Refresh", [&] { IPvpLeagueMatchHandler::Refresh(); });
    }
    // The one operation without the class's own as a fallback.
    List<Ref<MSG::MsgPetInfo>> GetTeamPetList(int teamIndex) override {
        return model.GetMethodReturn<List<Ref<MSG::MsgPetInfo>>>("GetTeamPetList", teamIndex);
    }
    void OnStartMatchButtonClicked() override {
        InvokeOr("OnStartMatchButtonClicked", [&] { IPvpLeagueMatchHandler::OnStartMatchButtonClicked(); });
    }
    void OnAddPet(Ref<MSG::MsgPetInfo> pet) override {
        InvokeOr("OnAddPet", [&] { IPvpLeagueMatchHandler::OnAddPet(pet); }, pet);
    }
    void OnRemovePet(Ref<MSG::MsgPetInfo> pet) override {
        InvokeOr("OnRemovePet", [&] { IPvpLeagueMatchHandler::OnRemovePet(pet); }, pet);
    }
};

struct ICommonPvpRankUIHandlerILAdaptor : ILAdaptor<ICommonPvpRankUIHandler> {
    void OnPreOpen() override {
        InvokeOr("OnPreOpen", [&] { ICommonPvpRankUIHandler::OnPreOpen(); });
    }
    void OnPreClose() override {
        InvokeOr("OnPreClose", [&] { ICommonPvpRankUIHandler::OnPreClose(); });
    }
    void GetRankReq() override {
        InvokeOr("GetRankReq", [&] { ICommonPvpRankUIHandler::GetRankReq(); });
    }
    void OnGetRankRes(bool refresh) override {
        InvokeOr("OnGetRankRes", [&] { ICommonPvpRankUIHandler::OnGetRankRes(refresh); }, refresh);
    }
    void Refresh() override {
        InvokeOr("Refresh", [&] { ICommonPvpRankUIHandler::Refresh(); });
    }
};

struct IItemMergeHandleILAdaptor : ILAdaptor<IItemMergeHandle> {
    void Show(std::uint32_t itemId) override { model.Invoke("Show", itemId); }
    void onMergeBtnClicked() override { model.Invoke("onMergeBtnClicked"); }
    void onAllMergeBtnClicked() override { model.Invoke("onAllMergeBtnClicked"); }
};

struct ISocketILAdaptor : ILAdaptor<ISocket> {
    void Run() override { model.Invoke("Run"); }
    void Send(const std::string& data, int length) override { model.Invoke("Send", data, length); }
};

}  // namespace

WM_SCRIPT_CLASS(TimeMgr) {
    type.Enum<eTimeEventType>("eTimeEventType");
    type.Method("RegisterTimeModule",
                [](TimeMgr& time, ITimeModuleILAdaptor& module) { time.RegisterTimeModule(&module); });
    type.Method("UnRegisterTimeModule", &TimeMgr::UnRegisterTimeModule);
}

// What a script handler reaches when it calls its base.
WM_SCRIPT_CLASS(ICommonPvpRankUIHandler) {
    type.Method("OnPreOpen", &ICommonPvpRankUIHandler::OnPreOpen);
    type.Method("OnPreClose", &ICommonPvpRankUIHandler::OnPreClose);
    type.Method("GetRankReq", &ICommonPvpRankUIHandler::GetRankReq);
    type.Method("OnGetRankRes", &ICommonPvpRankUIHandler::OnGetRankRes);
    type.Method("Refresh", &ICommonPvpRankUIHandler::Refresh);
    type.Method("AutoRefresh", &ICommonPvpRankUIHandler::AutoRefresh);
}

WM_SCRIPT_CLASS(IPvpLeagueMatchHandler) {
    type.Method("OnPreOpen", &IPvpLeagueMatchHandler::OnPreOpen);
    type.Method("OnPreClose", &IPvpLeagueMatchHandler::OnPreClose);
    type.Method("Refresh", &IPvpLeagueMatchHandler::Refresh);
    type.Method("OnStartMatchButtonClicked", &IPvpLeagueMatchHandler::OnStartMatchButtonClicked);
    type.Method("OnAddPet", &IPvpLeagueMatchHandler::OnAddPet);
    type.Method("OnRemovePet", &IPvpLeagueMatchHandler::OnRemovePet);
}

WM_SCRIPT_CLASS(PetInfoContainerData) {
    type.ReadOnly("petCfg", &PetInfoContainerData::petCfg);
    type.ReadOnly("petType", &PetInfoContainerData::petType);
}

WM_SCRIPT_CLASS(RewardPreviewUIData) {
    type.ReadOnly("tabName", &RewardPreviewUIData::tabName);
    type.ReadOnly("titleName", &RewardPreviewUIData::titleName);
    type.ReadOnly("titleSpriteName", &RewardPreviewUIData::titleSpriteName);
    type.ReadOnly("atyType", &RewardPreviewUIData::atyType);
}

// The two adaptors of components need no entry: a node makes them, in script_components.cpp.
void RegisterAdaptors() {
    ScriptAdaptor::Register<BaseUI, BaseUIILAdaptor>("BaseUI", ScriptAdaptor::Lifetime::ForGood);
    ScriptAdaptor::Register<ConfigBase, ConfigBaseInheritanceILAdpator>("ConfigBase");
    ScriptAdaptor::Register<IBasePresser, IBasePresserILAdaptor>("IBasePresser");
    ScriptAdaptor::Register<ICheckCanFight, ICheckCanFightILAdaptor>("ICheckCanFight");
    ScriptAdaptor::Register<ICheckCanWalk, ICheckCanWalkILAdaptor>("ICheckCanWalk");
    ScriptAdaptor::Register<ICheckChangeScene, ICheckChangeSceneILAdaptor>("ICheckChangeScene");
    ScriptAdaptor::Register<ICheckDeleteNpc, ICheckDeleteNpcILAdaptor>("ICheckDeleteNpc");
    ScriptAdaptor::Register<ICheckPetCanDelete, ICheckPetCanDeleteILAdaptor>("ICheckPetCanDelete");
    ScriptAdaptor::Register<ICommonStoreHandler, ICommonStoreHandlerILAdaptor>("ICommonStoreHandler");
    ScriptAdaptor::Register<IFollowView, IFollowViewILAdaptor>("IFollowView");
    ScriptAdaptor::Register<IGameModule, IGameModuleILAdpator>("IGameModule");
    ScriptAdaptor::Register<IGuideModule, IGuideModuleILAdaptor>("IGuideModule");
    ScriptAdaptor::Register<IItemMergeHandle, IItemMergeHandleILAdaptor>("IItemMergeHandle");
    ScriptAdaptor::Register<ILoginModule, ILoginModuleILAdaptor>("ILoginModule");
    ScriptAdaptor::Register<IMainSceneUICheck, IMainSceneUICheckILAdaptor>("IMainSceneUICheck");
    ScriptAdaptor::Register<INpcTalkInjector, INpcTalkInjectorILAdaptor>("INpcTalkInjector",
                                                                         ScriptAdaptor::Lifetime::ForGood);
    ScriptAdaptor::Register<IPetInfoContainer, IPetInfoContainerILAdaptor>("IPetInfoContainer");
    ScriptAdaptor::Register<IPvpLeagueWaitingHandler, IPvpLeagueWaitingHandlerILAdaptor>(
        "IPvpLeagueWaitingHandler");
    ScriptAdaptor::Register<IRewardPreviewContainer, IRewardPreviewContainerILAdaptor>(
        "IRewardPreviewContainer");
    ScriptAdaptor::Register<ISocket, ISocketILAdaptor>("ISocket");
    ScriptAdaptor::Register<IStoreItemInfo, IStoreItemInfoILAdaptor>("IStoreItemInfo");
    ScriptAdaptor::Register<ISwitchObject, ISwitchObjectILAdaptor>("ISwitchObject");
    ScriptAdaptor::Register<ITimeModule, ITimeModuleILAdaptor>("ITimeModule");
    ScriptAdaptor::Register<IPvpLeagueMatchHandler, IPvpLeagueMatchHandlerILAdaptor>(
        "IPvpLeagueMatchHandler");
    ScriptAdaptor::Register<ICommonPetSelector, ICommonPetSelectorILAdaptor>("ICommonPetSelector");
    ScriptAdaptor::Register<ICommonPvpRankUIHandler, ICommonPvpRankUIHandlerILAdaptor>(
        "ICommonPvpRankUIHandler");
    ScriptAdaptor::Register<IPetExtraAttrSystemEvent, IPetExtraAttrSystemEventILAdaptor>(
        "IPetExtraAttrSystemEvent");
    ScriptAdaptor::Register<IPetExtraAddValueEvent, IPetExtraAddValueEventILAdaptor>(
        "IPetExtraAddValueEvent");
}

}  // namespace wm
