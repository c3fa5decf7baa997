#include "engine/base/tracked.h"

namespace wm {

Watch::Watch(const Tracked* object) {
    if (!object) {
        return;
    }
    if (!object->self) {
        object->self = std::make_shared<const Tracked*>(object);
    }
    target = object->self;
}

std::shared_ptr<const void> Watch::Pin() const {
    return Alive() ? (*target)->weak_from_this().lock() : nullptr;
}

Tracked::~Tracked() {
    if (self) {
        *self = nullptr;
    }
}

void Tracked::EndLifetime() {
    if (!self) {
        self = std::make_shared<const Tracked*>();
    }
    *self = nullptr;
}

}  // namespace wm
