#include "assets/update/update_progress.h"

#include "engine/base/pending.h"

namespace wm {

Wait ShowUpdateProgress(float, std::string_view) {
    Pending("LoadingUI.UpdateUI");
    return NextFrame();
}

}  // namespace wm
