#pragma once

#include <memory>
#include <unordered_map>

namespace wm::sandbox {

/// Lets each feature keep a struct of its own with a session or with the server, unknown to both.
class StateStore {
public:
    /// The one `T` here, made on first use.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = states[&KeyOf<T>::key];
        if (!state) {
            state = std::make_shared<T>();
        }
        return *static_cast<T*>(state.get());
    }

private:
    // Not typeid: two features' structs of one name, each in its file's unnamed namespace, have equal
    // typeids. A variable of a type that only one file knows is that file's own, so its address tells them
    // apart.
    template <class T>
    struct KeyOf {
        static constexpr char key = 0;
    };

    std::unordered_map<const void*, std::shared_ptr<void>> states;
};

}  // namespace wm::sandbox
