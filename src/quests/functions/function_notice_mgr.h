#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "quests/functions/function_notice_config.h"

namespace wm {

/// The announced functions that are still closed, and the next of them. A row leaves the list when its
/// function opens and does not come back for the rest of the game, a logout included.
class FunctionNoticeMgr : public Singleton<FunctionNoticeMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    const List<Ref<FunctionNoticeConfig>>& FunctionNoticeList() const { return functionNoticeList; }

    /// The new next row, or null when nothing is left to announce.
    Event<Ref<FunctionNoticeConfig>> OnNextOpenFunctionAction;

    /// After every refresh, also when nothing changed.
    Event<> onFunctionNoticeChangeAction;

private:
    void refresh();
    bool IsTableLoading() const;
    Task RefreshWhenLoaded();
    void BuildList();
    void RemoveOpenFunctions();
    void UpdateNextOpenFunction();

    List<Ref<FunctionNoticeConfig>> functionNoticeList;
    Ref<FunctionNoticeConfig> nextOpenFunction;
    bool isInit = false;
    bool isWaitingForTable = false;
};

}  // namespace wm
