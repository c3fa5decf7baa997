#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class FriendTogetherWidget;
class InteractOpetionInfoContainer;
class InteractProgressInfoContainer;

/// Training pets with a friend, with a cheer that rests a few seconds.
class FriendTrainUI : public TBaseUI<FriendTrainUI> {
public:
    static constexpr std::uint32_t kEncourageRest = 5;

protected:
    void InitLocalLanguage() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnEncourage();

    Ref<FriendTogetherWidget> together;
    Ref<InteractOpetionInfoContainer> actions;
    Ref<InteractProgressInfoContainer> progress;
};

}  // namespace wm
