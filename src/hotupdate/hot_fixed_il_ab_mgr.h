#pragma once

#include <cstdint>
#include <string>

#include "app/version/game_version_info.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/task.h"

namespace wm {

struct ILHotfixedConfig;

/// Decides which script library runs: a newer one from the resource server when only the last part of the
/// client's version is behind, and else the one in the package.
class HotFixedILABMgr : public Singleton<HotFixedILABMgr> {
public:
    void Init();
    void Release();

    /// Does nothing for a result that needs a new client; a player who declines that goes on with `None`.
    void OnCheckLoginVersionAction(LoginVersionError result, const std::string& downloadUrl);

    /// The file that is now being fetched.
    Event<const std::string&> onLoadILHotFixedProgressAction;

    /// The library has been started, or tried: the package's one when no other would.
    Event<> OnILHotfixedFinishedAction;

private:
    Task UpdateLibrary();
    Task LoadILHotfixedConfigCO();
    Task HandleVersion(Ref<ILHotfixedConfig> row);
    void DropOutdatedFiles();
    void onLoadHotFixedProgress(const std::string& file);
    /// The library that was fetched and checked, in place of the package's.
    static void InitILHotMgr(const std::string& library);
    static void InitDefaultILHotMgr();
    void Finish();

    double startLoadTime = 0;

    /// The last part of the newest version whose libraries were all handled.
    std::uint32_t lastBugVersion = 0;
};

}  // namespace wm
