/*
 * Switches on the sprite whose number equals the state and the others off; the loop relies on
 * eGRS_Offline being the last state.
 */
#include "login/windows/server_state_widget.h"

#include "engine/base/format.h"

namespace wm {

void ServerStateWidget::Show(int state) {
    for (int lamp = 0; lamp <= static_cast<int>(eGateRunningState::eGRS_Offline); ++lamp) {
        BindNode(Format("StateSprite{0}", lamp))->SetActive(lamp == state);
    }
}

}  // namespace wm
