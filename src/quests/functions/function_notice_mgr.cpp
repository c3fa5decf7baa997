#include "quests/functions/function_notice_mgr.h"

#include "config/config_init_mgr.h"
#include "quests/functions/func_open_ui.h"
#include "quests/functions/function_token_mgr.h"

namespace wm {

WM_GAME_MODULE(FunctionNoticeMgr);

void FunctionNoticeMgr::Init() {
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this, &FunctionNoticeMgr::refresh);
    // The pop-up is no preload, whose `Init` would have subscribed it to the openings it announces.
    FuncOpenUI::Instance().Init();
}

// The list lasts as long as the game: one that starts after this one in the process builds its own.
void FunctionNoticeMgr::Release() {
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.RemoveAll(this);
    functionNoticeList.clear();
    nextOpenFunction = nullptr;
    isInit = false;
    isWaitingForTable = false;
}

bool FunctionNoticeMgr::IsTableLoading() const {
    return FunctionNoticeConfigMgr::Instance().config.empty() &&
           !ConfigInitMgr::Instance().IsBackThreadLoadedFinished();
}

// The first sync can come in before the table has loaded, and the list is built only once.
Task FunctionNoticeMgr::RefreshWhenLoaded() {
    co_await Until([] { return ConfigInitMgr::Instance().IsBackThreadLoadedFinished(); });
    isWaitingForTable = false;
    refresh();
}

void FunctionNoticeMgr::refresh() {
    if (!isInit && IsTableLoading()) {
        if (!isWaitingForTable) {
            isWaitingForTable = true;
            StartTask(RefreshWhenLoaded(), this);
        }
        return;
    }
    if (!isInit) {
        isInit = true;
        BuildList();
    }
    RemoveOpenFunctions();
    UpdateNextOpenFunction();
    onFunctionNoticeChangeAction();
}

void FunctionNoticeMgr::BuildList() {
    const FunctionNoticeConfigMgr& table = FunctionNoticeConfigMgr::Instance();
    List<std::uint32_t> ids = table.config.Keys();
    ids.Sort();
    for (const std::uint32_t id : ids) {
        if (Ref<FunctionNoticeConfig> row = table.GetConfig(id)) {
            functionNoticeList.push_back(std::move(row));
        }
    }
}

void FunctionNoticeMgr::RemoveOpenFunctions() {
    const FunctionTokenMgr& functions = FunctionTokenMgr::Instance();
    functionNoticeList.RemoveAll(
        [&](const Ref<FunctionNoticeConfig>& row) { return functions.IsOpenSysFunc(row->FunctionID); });
}

void FunctionNoticeMgr::UpdateNextOpenFunction() {
    if (functionNoticeList.empty()) {
        if (nextOpenFunction) {
            nextOpenFunction = nullptr;
            OnNextOpenFunctionAction(nullptr);
        }
        return;
    }
    const Ref<FunctionNoticeConfig>& first = functionNoticeList.front();
    // Two rows of one function announce the same thing.
    if (!nextOpenFunction || nextOpenFunction->FunctionID != first->FunctionID) {
        nextOpenFunction = first;
        OnNextOpenFunctionAction(nextOpenFunction);
    }
}

}  // namespace wm
