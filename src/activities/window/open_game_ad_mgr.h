#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgOpenGameADInfo;
struct MsgOpenGameADSync;
}  // namespace MSG

namespace wm {

/// The adverts of the last push that the player's open functions allow, handed out one at a time.
class OpenGameADMgr : public Singleton<OpenGameADMgr>, public IGameModule {
public:
    using Adverts = List<Ref<MSG::MsgOpenGameADInfo>>;

    void Init() override;
    void Release() override;

    static bool IsCanShow(const Ref<MSG::MsgOpenGameADInfo>& advert);

    const Adverts& GetOpenGameAdInfoList() const { return openGameAdList; }
    bool IsHaveAdHandle() const { return index < openGameAdList.Count(); }

    /// The next advert, or none when all were handed out.
    Ref<MSG::MsgOpenGameADInfo> GetCurAdInfo();

    /// The push's whole list, those that may not be shown included.
    Event<const Adverts&> OnAdNotifyAction;

private:
    void onOpenGameAdSync(Ref<MSG::MsgOpenGameADSync> sync);
    void clear();

    Adverts openGameAdList;
    int index = 0;
};

}  // namespace wm
