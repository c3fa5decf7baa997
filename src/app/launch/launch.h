#pragma once

#include "app/launch/boot_object.h"

namespace wm {

/// The main edition's boot object and heartbeat: it makes the managers, and drives them every frame.
class Launch : public BootObject<Launch> {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace wm
