#pragma once

#include "core/game_module.h"
#include "core/singleton.h"

namespace wm {

enum class eRoleReportType : int { EnterWorld = 1, Level = 3, Vip = 4, Name = 5, HeadImage = 6 };

/// Keeps the web back end informed of the role, for its server lists.
class WebGameRoleInfoMgr : public Singleton<WebGameRoleInfoMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// Posts nothing while the role, the account or the server is unknown.
    void SyncPlayerinfoToWeb(eRoleReportType type);

    /// Reports only while the player is in the world.
    void OnRoleChanged(eRoleReportType type);

private:
    void OnEnterMainGame();

    bool isEnterWorld = false;
};

}  // namespace wm
