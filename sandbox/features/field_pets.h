#pragma once

#include "sandbox/server/session.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm::sandbox {

/// After the player has run from a wild pet: the offer to go on with that fight, until it is answered.
void OfferToGoOn(Session& session, const MSG::MsgPetInfo& wildPet);

}  // namespace wm::sandbox
