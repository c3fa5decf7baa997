#include "engine/script/native_object.h"

namespace wm {

std::shared_ptr<void> NativeObject::Cast(const std::type_info& target) const {
    // The runtime's own test for `catch (Base&)`. It finds any public base, so bindings declare none.
    void* part = address;
    if (!IsAlive() || !target.__do_catch(type, &part, 1)) {
        return nullptr;
    }
    return std::shared_ptr<void>(owner ? owner : watch.Pin(), part);
}

}  // namespace wm
