/*
 * Converts between C++ values and `ScriptValue`, and wraps C++ functions so that scripts can call
 * them. `ScriptConversion` picks the rules by type, with `ToScript` for one way and `FromScript`
 * for the other; containers and callbacks apply it again to what they hold. A wrapped call goes
 * from `WrapFunction` to `CallConverted`, which takes each argument through `TakeArgument` and
 * converts the result back. Ownership follows the type: a `Ref` is shared, a tracked object or
 * pointer is watched, and other classes are copied.
 */
#pragma once

#include <limits>

#include "engine/script/script_value.h"

namespace wm {
namespace detail {

// Only the general `ScriptConversion` names an `Object`, so numbers, text, containers and `Ref`
// fall outside.
template <class T>
concept PassedAsObject = requires { typename ScriptConversion<T>::Object; };

template <class T>
Ref<T> RequiredObject(const ScriptValue& value) {
    // The cast from `void` does not adjust the pointer, so `AsObject` is asked for exactly the `T`
    // part.
    const auto object = std::static_pointer_cast<T>(value.AsObject(typeid(T)));
    if (!object) {
        value.ThrowMismatch(TypeName(typeid(T)));
    }
    return Ref<T>(object);
}

// Gives a reference to the script's own object for a class parameter, so a method that takes
// `Foo&` changes that object and not a copy. Nothing here holds the object, so the reference is
// for the call only. Other types come as converted values.
template <class Parameter>
decltype(auto) TakeArgument(const ScriptValue& value) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (PassedAsObject<Plain>) {
        void* object = value.AsBorrowedObject(typeid(Plain));
        if (!object) {
            value.ThrowMismatch(TypeName(typeid(Plain)));
        }
        return *static_cast<Plain*>(object);
    } else {
        return value.As<Plain>();
    }
}

/// Calls `function(leading..., args...)` with the arguments converted to the listed parameters.
template <class... Parameters, class F, class... Leading>
ScriptValue CallConverted(const F& function, ScriptArgs args, Leading&... leading) {
    // With the parameters `int, std::string` and a leading `self`, `Index` is 0, 1 and the call
    // gets `self`, the first argument as a number and the second as text. Further arguments are
    // ignored. The order in which arguments convert is not fixed, so no conversion may rely on
    // another.
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> ScriptValue {
        if constexpr (std::is_void_v<std::invoke_result_t<const F&, Leading&..., Parameters...>>) {
            std::invoke(function, leading..., TakeArgument<Parameters>(ArgumentAt(args, Index))...);
            return {};
        } else {
            return std::invoke(function, leading..., TakeArgument<Parameters>(ArgumentAt(args, Index))...);
        }
    }(std::index_sequence_for<Parameters...>());
}

template <class F, class R, class... Parameters>
NativeFunction WrapFunction(F function, std::function<R(Parameters...)>*) {
    return [function](ScriptArgs args) { return CallConverted<Parameters...>(function, args); };
}

// A pointer type that only carries the signature; its value is null and is never read. For `[](int
// n) { return n > 0; }` it is `std::function<bool(int)>*`, from which `WrapFunction` deduces `R`
// and `Parameters`.
template <class F>
using SignatureOf = decltype(std::function(std::declval<F>()))*;

// Fails for a generic or overloaded call operator, which has no single address and so no single
// list of parameters.
template <class F>
concept PlainLambda = requires { &F::operator(); };

}  // namespace detail

/// Any other class: a tracked object is watched, and the rest are copied.
template <class T>
struct ScriptConversion {
    using Object = T;

    static ScriptValue ToScript(const T& object) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            // No owner is given, so the script's hold does not keep the object alive.
            return ScriptValue::FromData(NativeObject(&object, nullptr));
        } else {
            // Scripts get a copy of their own, and what they change there does not reach `object`.
            return MakeRef<T>(object);
        }
    }

    static T FromScript(const ScriptValue& value) {
        return value.IsNil() ? T() : *detail::RequiredObject<T>(value);
    }
};

template <>
struct ScriptConversion<ScriptValue> {
    static ScriptValue FromScript(const ScriptValue& value) { return value; }
};

// `bool` is also `std::integral`, but this full specialization goes before that one, so a flag
// does not become a number.
template <>
struct ScriptConversion<bool> {
    static ScriptValue ToScript(bool flag) { return ScriptValue::FromData(flag); }
    static bool FromScript(const ScriptValue& value) { return value.AsBool(); }
};

/// A 64-bit unsigned number keeps its bits, so the largest ones are negative in scripts.
template <std::integral T>
struct ScriptConversion<T> {
    using Limits =
        std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(std::int64_t), std::int64_t, T>>;

    static ScriptValue ToScript(T number) { return ScriptValue::FromData(static_cast<std::int64_t>(number)); }
    static T FromScript(const ScriptValue& value) {
        // For `std::uint8_t` the limits are 0 and 255. For `std::uint64_t` they are those of
        // `std::int64_t`, so 18446744073709551615 goes out as -1 and the cast here turns it back.
        return static_cast<T>(value.AsInteger(Limits::min(), Limits::max()));
    }
};

template <std::floating_point T>
struct ScriptConversion<T> {
    static ScriptValue ToScript(T number) { return ScriptValue::FromData(static_cast<double>(number)); }
    static T FromScript(const ScriptValue& value) { return static_cast<T>(value.AsNumber()); }
};

template <class T>
    requires std::is_enum_v<T>
struct ScriptConversion<T> {
    static ScriptValue ToScript(T constant) { return static_cast<std::underlying_type_t<T>>(constant); }
    static T FromScript(const ScriptValue& value) {
        return static_cast<T>(value.As<std::underlying_type_t<T>>());
    }
};

template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct ScriptConversion<T> {
    static ScriptValue ToScript(const T& text) { return ScriptValue::FromData(std::string(text)); }
    static T FromScript(const ScriptValue& value) { return T(value.AsText()); }
};

template <>
struct ScriptConversion<Vec3> {
    static ScriptValue ToScript(Vec3 vector) { return ScriptValue::FromData(vector); }
    static Vec3 FromScript(const ScriptValue& value) { return value.AsVector(); }
};

template <>
struct ScriptConversion<Vec2> {
    static ScriptValue ToScript(Vec2 vector) { return Vec3(vector, 0); }
    static Vec2 FromScript(const ScriptValue& value) { return Vec2(value.AsVector()); }
};

template <>
struct ScriptConversion<Color> {
    static ScriptValue ToScript(const Color& color);
    static Color FromScript(const ScriptValue& value);
};

template <class T>
struct ScriptConversion<Ref<T>> {
    static ScriptValue ToScript(const Ref<T>& object) {
        return object ? ScriptValue::FromData(NativeObject(object.Get(), object.Shared())) : ScriptValue();
    }

    static Ref<T> FromScript(const ScriptValue& value) {
        return Ref<T>(std::static_pointer_cast<T>(value.AsObject(typeid(T))));
    }
};

template <class T>
struct ScriptConversion<T*> {
    static ScriptValue ToScript(T* object) {
        static_assert(std::is_base_of_v<Tracked, T>, "a script could outlive an object that is not tracked");
        // A base pointer to a polymorphic object arrives as the derived type, because
        // `NativeObject` asks `typeid` of the object itself.
        return object ? ScriptValue(*object) : ScriptValue();
    }

    static T* FromScript(const ScriptValue& value) {
        return static_cast<T*>(value.AsBorrowedObject(typeid(T)));
    }
};

template <class T>
struct ScriptConversion<Handle<T>> {
    static ScriptValue ToScript(const Handle<T>& object) { return object.Get(); }
    static Handle<T> FromScript(const ScriptValue& value) { return value.As<T*>(); }
};

template <class T>
struct ScriptConversion<std::optional<T>> {
    static ScriptValue ToScript(const std::optional<T>& held) {
        // An optional that holds a null `Ref` also becomes nil, and so comes back empty.
        return held ? ScriptValue(*held) : ScriptValue();
    }

    static std::optional<T> FromScript(const ScriptValue& value) {
        // Nil is tested first, as `As<T>` may turn it into a zero value, and an empty optional
        // must stay apart from that.
        return value.IsNil() ? std::nullopt : std::optional<T>(value.As<T>());
    }
};

template <class T>
struct ScriptConversion<List<T>> {
    static ScriptValue ToScript(const List<T>& list) {
        return ScriptValue::FromElements(std::vector<ScriptValue>(list.Items().begin(), list.Items().end()));
    }

    static List<T> FromScript(const ScriptValue& value) {
        List<T> list;
        for (const ScriptValue& element : value.Elements()) {
            list.push_back(element.As<T>());
        }
        return list;
    }
};

template <class K, class V>
struct ScriptConversion<OrderedMap<K, V>> {
    static ScriptValue ToScript(const OrderedMap<K, V>& map) {
        ScriptEntries entries;
        for (const auto& [key, held] : map) {
            entries.emplace_back(key, held);
        }
        return ScriptValue::FromEntries(std::move(entries));
    }

    static OrderedMap<K, V> FromScript(const ScriptValue& value) {
        OrderedMap<K, V> map;
        for (const auto& [key, held] : value.Entries()) {
            map.Set(key.As<K>(), held.As<V>());
        }
        return map;
    }
};

template <class R, class... Args>
struct ScriptConversion<Callback<R(Args...)>> {
    using Function = Callback<R(Args...)>;

    static ScriptValue ToScript(const Function& function) {
        return function ? ScriptValue([function](Args... args) { return function(args...); }) : ScriptValue();
    }

    static Function FromScript(const ScriptValue& value) {
        if (value.IsNil()) {
            return nullptr;
        }
        // Checked now, so a wrong value is reported where it is passed and not when the callback
        // runs.
        if (!value.IsFunction()) {
            value.ThrowMismatch("a function");
        }
        // The captured value keeps hold of the script function for as long as the callback or a
        // copy of it lives.
        return [value](Args... args) -> R {
            [[maybe_unused]] const ScriptValue result = value(args...);
            if constexpr (!std::is_void_v<R>) {
                return result.As<R>();
            }
        };
    }
};

template <detail::PlainLambda F>
struct ScriptConversion<F> {
    static ScriptValue ToScript(const F& function) {
        return ScriptValue::FromFunction(detail::WrapFunction(function, detail::SignatureOf<F>()));
    }
};

}  // namespace wm
