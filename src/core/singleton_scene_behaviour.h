#pragma once

#include "engine/scene/node.h"

namespace wm {

/// A component of which the first to wake is the instance. Its node survives scene loads. A class with an
/// `Awake` of its own calls this one first.
template <class T>
class SingletonSceneBehaviour : public Component {
public:
    /// Throws while no `T` is awake.
    static T& Instance() {
        if (!instance) {
            throw Error(TypeName(typeid(T)) + " is null");
        }
        return *instance;
    }

    static bool IsValid() { return static_cast<bool>(instance); }

    void Awake() override {
        if (!instance) {
            instance = static_cast<T*>(this);
        }
        node->KeepAcrossScenes();
    }

private:
    static inline Handle<T> instance;
};

}  // namespace wm
