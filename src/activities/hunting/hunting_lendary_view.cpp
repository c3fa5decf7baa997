/*
 * Shows a legendary pet and counts its stay down from the moment its info arrived. Hold must come
 * before ShowModel, which reads the held info without a check. SetVisible ties the second tick and
 * the preview to being shown; a tick redraws through DrawTime or, at zero, hides the view.
 */
#include "activities/hunting/hunting_lendary_view.h"

#include "engine/gui/texture_widget.h"
#include "net/server_time_mgr.h"
#include "protocol/world/hunting_field.pb.h"
#include "world/preview/model_base_preview.h"

namespace wm {

HuntingLendaryView::HuntingLendaryView(Handle<Node> node, float modelScale,
                                       std::optional<std::uint32_t> pictureEdge)
    : UIView(std::move(node)),
      previewWidget(Bind<TextureWidget>("PetTexture")),
      modelScale(modelScale),
      pictureEdge(pictureEdge) {}

HuntingLendaryView::~HuntingLendaryView() {
    // A view destroyed while shown would otherwise stay registered for ticks.
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void HuntingLendaryView::SetVisible(bool valid) {
    // Acts only on a change, so a repeated call does not register or open the preview twice.
    if (parentGO->ActiveSelf() == valid) {
        return;
    }
    parentGO->SetActive(valid);
    if (valid) {
        TimeMgr::Instance().RegisterTimeModule(this);
        previewWidget.OnPreOpen();
    } else {
        TimeMgr::Instance().UnRegisterTimeModule(this);
        previewWidget.OnPreClose();
        // With no pet held GetLeftTime gives 0, so showing the view again needs a new Hold, or the
        // next tick hides it.
        lendaryPetInfo = nullptr;
    }
}

void HuntingLendaryView::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    if (GetLeftTime() == 0) {
        SetVisible(false);
    } else {
        DrawTime();
    }
}

std::uint32_t HuntingLendaryView::GetLeftTime() const {
    return lendaryPetInfo ? LeftSinceArrival(lendaryPetInfo->leftTime) : 0;
}

void HuntingLendaryView::Hold(const Ref<MSG::MsgHuntingFiledLendaryPetInfo>& info, std::uint32_t arrivedAt) {
    lendaryPetInfo = info;
    arrivalTime = arrivedAt;
}

void HuntingLendaryView::ShowModel(ModelPreviewWidget::Arrange arrange) {
    const auto request =
        MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, lendaryPetInfo->petCfgId, 1);
    if (pictureEdge) {
        request->maxSize = *pictureEdge;
    }
    previewWidget.Refresh(request, modelScale, std::move(arrange));
}

std::uint32_t HuntingLendaryView::LeftSinceArrival(std::uint32_t seconds) const {
    // Signed 64-bit values let the difference go below zero: 60 seconds given at time 1000 leave
    // 20 at 1040 and 0 at 1070.
    const std::int64_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    const std::int64_t left = static_cast<std::int64_t>(seconds) - (now - arrivalTime);
    return left > 0 ? static_cast<std::uint32_t>(left) : 0;
}

}  // namespace wm
