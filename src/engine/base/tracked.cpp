#include "engine/base/tracked.h"

namespace wm {
namespace {

// What an object that nobody watched reads once its lifetime ends: a watch made of it later must find it
// dead, and the nodes and components of a tree let go at rest would otherwise each take a block for that.
// Never written, and never destroyed, as objects end until the last static goes.
const std::shared_ptr<const Tracked*>& NobodyLives() {
    static const auto& nobody = *new std::shared_ptr<const Tracked*>(std::make_shared<const Tracked*>());
    return nobody;
}

}  // namespace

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
    if (self && *self) {
        *self = nullptr;
    }
}

void Tracked::EndLifetime() {
    if (!self) {
        self = NobodyLives();
    } else if (*self) {
        *self = nullptr;
    }
}

}  // namespace wm
