#pragma once

#include "app/launch/boot_object.h"

namespace wm {

/// The vest edition's boot object. That edition has few native modules: its script library runs the game.
class TRVXLaunch : public BootObject<TRVXLaunch> {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Set once the object has woken.
    static inline bool IsUseFul = false;
};

}  // namespace wm
