#pragma once

#include <memory>

#include "engine/base/ref.h"

namespace wm {

class Tracked;

/// Tells whether a `Tracked` object still lives. A default one watches nothing and is never alive.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Tracked* object);

    bool Alive() const { return target && *target; }

    /// True when this did watch an object and that has gone.
    bool Died() const { return target && !*target; }

    /// Keeps an object that is held by `Ref` from being freed while one of its methods runs.
    std::shared_ptr<const void> Pin() const;

    bool operator==(const Watch& other) const = default;

private:
    std::shared_ptr<const Tracked*> target;
};

/// The base of everything that handles point at, that subscribes to events or that owns tasks.
class Tracked : public std::enable_shared_from_this<Tracked> {
public:
    Tracked() = default;
    // A copy is another object, with a lifetime of its own.
    Tracked(const Tracked&) : enable_shared_from_this() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

protected:
    /// Makes the object count as dead for good, though its memory may stay for a while.
    void EndLifetime();

private:
    friend class Watch;
    mutable std::shared_ptr<const Tracked*> self;
};

/// The `Ref` of an object made by `MakeRef`, from inside its methods (but not its constructor).
template <class T>
Ref<T> RefOf(T* object) {
    return Ref<T>(std::shared_ptr<T>(object->shared_from_this(), object));
}

}  // namespace wm
