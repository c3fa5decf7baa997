#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPlayerChangeLvSync;
}

namespace wm {

class Label;

/// What a new level brought: power, the highest pet level and fatigue, before and after. Queued behind the
/// main scene's other pop-ups.
class PlayerChangeLvUI : public TBaseUI<PlayerChangeLvUI> {
public:
    void Init() override;
    void Release() override;
    int GetOpenPrority() override { return kOpenPriority; }

protected:
    void OnInitUICtrl() override;

private:
    static constexpr int kOpenPriority = 100;

    struct Row {
        Handle<Label> from;
        Handle<Label> to;
        Handle<Label> gain;
    };

    Row BindRow(std::string_view name) const;
    static void ShowRow(const Row& row, std::uint32_t from, std::uint32_t to);
    void onPlayerChangeLvAction(Ref<MSG::MsgPlayerChangeLvSync> change);

    Handle<Label> toLvLabel;
    Row currentPower;
    Row maxPower;
    Row maxPetLv;
    Row maxFatigue;
    Row currentFatigue;
};

}  // namespace wm
