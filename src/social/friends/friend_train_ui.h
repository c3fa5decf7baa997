#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgFriendInfo;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class InteractChatInfoContainer;
class InteractOpetionInfoContainer;
class InteractPetDexInfoContainer;
class InteractPetInfoContainer;
class InteractPlayerInfoContainer;

/// Training pets with a friend: the own side, the shared view and the partner's side. It talks to no server
/// yet; the own pet, the encouragement and the partner's invitation act only here.
class FriendTrainUI : public TBaseUI<FriendTrainUI> {
public:
    /// Seconds that an encouragement rests.
    static constexpr std::uint32_t kEncourageRest = 5;

protected:
    void InitLocalLanguage() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnPickOwnPet();
    void OnOwnPet(Ref<MSG::MsgPetInfo> pet);
    void OnEncourage();
    void OnPickPartner();
    void OnPartner(Ref<MSG::MsgFriendInfo> info);

    Ref<InteractPlayerInfoContainer> selfCard;
    Ref<InteractPetInfoContainer> selfPet;
    Ref<InteractOpetionInfoContainer> actions;
    Ref<InteractPetDexInfoContainer> dex;
    Ref<InteractChatInfoContainer> whispers;
    Ref<InteractPlayerInfoContainer> partnerCard;
};

}  // namespace wm
