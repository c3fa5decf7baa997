#pragma once

#include <cstdint>
#include <optional>

#include "core/time_mgr.h"
#include "ui/framework/ui_view.h"
#include "world/preview/model_preview_widget.h"

namespace MSG {
struct MsgHuntingFiledLendaryPetInfo;
}  // namespace MSG

namespace wm {

/// A legendary pet's model and the countdown of its stay, drawn each second while shown; it hides itself when
/// the stay is over.
class HuntingLendaryView : public UIView, public ITimeModule {
public:
    ~HuntingLendaryView() override;

    void SetVisible(bool valid);
    void OnTimeEvent(eTimeEventType eTET) override;

    /// What is left of the pet's stay.
    std::uint32_t GetLeftTime() const;

protected:
    /// Without an edge, the picture keeps the preview's own.
    HuntingLendaryView(Handle<Node> node, float modelScale, std::optional<std::uint32_t> pictureEdge = {});

    /// Holds the pet and the server time at which its info arrived, from which every countdown runs.
    void Hold(const Ref<MSG::MsgHuntingFiledLendaryPetInfo>& info, std::uint32_t arrivedAt);
    void ShowModel(ModelPreviewWidget::Arrange arrange = nullptr);

    /// A count of seconds given when the info arrived, counted down to now; a huge count cannot wrap.
    std::uint32_t LeftSinceArrival(std::uint32_t seconds) const;

    virtual void DrawTime() = 0;

    ModelPreviewWidget previewWidget;
    Ref<MSG::MsgHuntingFiledLendaryPetInfo> lendaryPetInfo;

private:
    float modelScale;
    std::optional<std::uint32_t> pictureEdge;
    std::uint32_t arrivalTime = 0;
};

}  // namespace wm
