#pragma once

#include <string>

#include "engine/base/error.h"

namespace wm {

/// An object that names itself otherwise than by its class, such as one that stands for a script object.
class TextForm {
public:
    virtual ~TextForm() = default;
    virtual std::string ToString() const = 0;
};

/// How logs name an object: its own text form, else its class.
template <class T>
std::string TextFormOf(const T& object) {
    if (const auto* named = dynamic_cast<const TextForm*>(&object)) {
        return named->ToString();
    }
    return TypeName(typeid(object));
}

}  // namespace wm
