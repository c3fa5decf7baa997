#pragma once

#include "sdk/channels/sdk_implment.h"

namespace wm {

inline namespace PWFramework {

/// The game's own account platform. The account window makes one for itself.
class HalvorSDKImplment : public ISDKImplment {
public:
    /// Has the back end verify the saved name and password.
    void Login() override;
};

}  // namespace PWFramework
}  // namespace wm
