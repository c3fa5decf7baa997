/*
 * Runs the guide modules and the tips states and keeps the server's record of completed guide
 * types. A sync from the server updates that record and then creates a state for each tips row
 * that still needs one; Run drives the states and drops the finished ones. A disconnect clears
 * both the record and the states, so the next sync builds them afresh.
 */
#include "quests/guide/guide_mgr.h"

#include "battle/fight_mgr.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/system/guide.pb.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_state.h"
#include "quests/guide/normal_guide_module.h"
#include "quests/guide/special_guide_modules.h"

namespace wm {

WM_GAME_MODULE(GuideMgr);

template <class T>
void GuideMgr::AddModule() {
    guideMdlDict.Set(std::type_index(typeid(T)), MakeRef<T>());
}

void GuideMgr::Init() {
    AddModule<NormalGuideModule>();
    AddModule<AutoSelectPetGuideModule>();
    AddModule<CatchPetGuideModule>();
    AddModule<FirstEnterGameGuideModule>();
    AddModule<ErrorStateRelieveGuideModule>();
    AddModule<BlackCrowGuideModule>();
    // Kept apart for the calls that need this one module; it has to follow the AddModule calls, or
    // the lookup finds nothing.
    normalGuideModule = GetGuideModule<NormalGuideModule>();
    // A second pass, so each module's Init can already find the others through GetGuideModule.
    for (const auto& [type, module] : guideMdlDict) {
        module->Init();
    }
    NetMgr::Instance().RegMsgAction(MSG_GUIDE_INFO_SYNC, this, &GuideMgr::OnGuideInfoSync);
    FightMgr::Instance().OnGetStartFightMsg.Add(this, &GuideMgr::OnGetStartFightMsg);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &GuideMgr::OnDisConnecAction);
}

void GuideMgr::Release() {
    for (const auto& [type, module] : guideMdlDict) {
        module->Release();
    }
    NetMgr::Instance().UnRegMsgActions(this);
    FightMgr::Instance().OnGetStartFightMsg.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    ReleaseStates();
}

void GuideMgr::Run() {
    for (const auto& [type, module] : guideMdlDict) {
        module->Run();
    }
    if (iGuideStateList.empty()) {
        return;
    }
    // Finished ids are collected first, because removing entries inside the loop would disturb the
    // iteration.
    deleteList.clear();
    for (const auto& [id, state] : iGuideStateList) {
        state->Run();
        if (state->IsFinish()) {
            deleteList.push_back(id);
        }
    }
    for (int index = deleteList.Count() - 1; index >= 0; --index) {
        iGuideStateList.Remove(deleteList[index]);
    }
}

bool GuideMgr::IsGuiding() const {
    bool guiding = false;
    for (const auto& [type, module] : guideMdlDict) {
        // The module is asked before the flag is tested, so every module is queried even after one
        // has said yes.
        guiding = module->IsGuiding() || guiding;
    }
    return guiding;
}

bool GuideMgr::IsPreGuiding() const {
    return normalGuideModule && normalGuideModule->IsPreGuiding();
}

bool GuideMgr::IsGuideTypeComplete(std::uint32_t guideType) const {
    // A type the server has not mentioned counts as not complete.
    const bool* complete = guideInfoDict.Find(guideType);
    return complete && *complete;
}

void GuideMgr::GuideCompleteReq(std::uint32_t guideType) {
    MSG::GuideTypeFinishReq request;
    request.guideType = guideType;
    NetMgr::Instance().SendMsg(MSG_GUIDE_TYPE_FINISH_REQ, request);
}

void GuideMgr::PassGuideConfigHandle(const Ref<GuideConfig>& step) {
    OnPassedGuideConfig(step);
}

void GuideMgr::OnGuideInfoSync(Ref<MSG::GuideInfoSync> sync) {
    for (const Ref<MSG::GuideTypeInfo>& info : sync->guideTypeInfos) {
        // Exactly 1 means complete; 0 or 2 is stored as false. Types absent from this message keep
        // their earlier flag.
        guideInfoDict.Set(info->guideType, info->isOpen == 1);
    }
    // Has to come after the flags are stored, since it skips the rows of completed types.
    CreateTipsStates();
}

void GuideMgr::CreateTipsStates() {
    for (const Ref<GuideConfig>& row : GuideConfigMgr::GetTipsConfig()) {
        // A state that already exists is left alone, so a repeated sync does not restart a tip
        // that is waiting or showing.
        if (iGuideStateList.Contains(row->ID) || IsGuideTypeComplete(row->GuideType)) {
            continue;
        }
        // Rows whose trigger has no state class yield null and are passed over.
        if (Ref<IGuideState> state = GuideStateFactory::CreateGuideState(row)) {
            iGuideStateList.Set(row->ID, std::move(state));
        }
    }
}

void GuideMgr::OnDisConnecAction() {
    guideInfoDict = {};
    ReleaseStates();
}

void GuideMgr::ReleaseStates() {
    for (const auto& [id, state] : iGuideStateList) {
        // Each state is released before its reference is dropped, because that is where it stops
        // its task and leaves its events.
        state->Release();
    }
    iGuideStateList = {};
}

void GuideMgr::OnGetStartFightMsg() {
    // A battle ends the running guide, unless that guide has steps meant for the fight.
    if (normalGuideModule && !normalGuideModule->ContainsFightGuide()) {
        normalGuideModule->ForceGuideFinish();
    }
}

}  // namespace wm
