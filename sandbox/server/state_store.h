#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace wm::sandbox {

/// Lets each feature keep a struct of its own with a session or with the server, unknown to both.
class StateStore {
public:
    /// The one `T` here, made on first use.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = states[typeid(T)];
        if (!state) {
            state = std::make_shared<T>();
        }
        return *static_cast<T*>(state.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> states;
};

}  // namespace wm::sandbox
