#pragma once

#include <memory>

#include "social/player/player_info_container.h"
#include "ui/framework/base_ui.h"

namespace wm {

class InputField;

/// The own player's card, from the HUD head, with the own player's actions: log out, redeem a code, settings,
/// rename, change head, titles and the personal note.
class PlayerInfoUI : public TBaseUI<PlayerInfoUI> {
public:
    /// The note's limit, in bytes of its text.
    static constexpr std::size_t kMostNoteBytes = 64;

    void Refresh() { playerInfoContainer->RefreshPlayer(); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnNoteDeselected();
    void SwitchUser();

    std::unique_ptr<PlayerInfoContainer> playerInfoContainer;
    Handle<InputField> personalNoteInput;
};

}  // namespace wm
