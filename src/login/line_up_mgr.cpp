#include "login/line_up_mgr.h"

namespace wm {

WM_GAME_MODULE(LineUpMgr);

}  // namespace wm
