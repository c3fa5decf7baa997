#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/base/tracked.h"

namespace wm {

/// A compiled object as a script holds it: shared when it came as a `Ref`, else only watched.
class NativeObject {
public:
    template <class T>
    NativeObject(T* object, std::shared_ptr<const void> owner)
        : owner(std::move(owner)), type(&typeid(*object)) {
        if constexpr (std::is_polymorphic_v<T>) {
            address = const_cast<void*>(dynamic_cast<const void*>(object));
            watch = Watch(dynamic_cast<const Tracked*>(object));
        } else {
            address = const_cast<std::remove_const_t<T>*>(object);
        }
    }

    bool IsAlive() const { return !watch.Died(); }
    bool IsShared() const { return owner != nullptr; }
    const std::type_info& Type() const { return *type; }
    const void* Address() const { return address; }

    /// The object's `target` part, or null when it has none or has died. It owns the object where it can.
    std::shared_ptr<void> Cast(const std::type_info& target) const;

    bool operator==(const NativeObject& other) const {
        return address == other.address && *type == *other.type;
    }

private:
    std::shared_ptr<const void> owner;
    const std::type_info* type;
    void* address = nullptr;
    Watch watch;
};

}  // namespace wm
