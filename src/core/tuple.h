/*
 * Holds two to four values as one immutable-looking unit that can be compared, hashed and
 * unpacked. The shared base stores the elements in a `std::tuple` and does the work on them, while
 * a specialisation for each size adds only a constructor and named accessors. `void` marks an
 * unused place, so the form without arguments is free to serve as the factory. The hash combines
 * one number per element in order, and the `std::hash` specialisation at the end passes it on to
 * standard containers.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/ref.h"

namespace wm {

namespace tuple_detail {

// Tells references apart at compile time, as they need a null check that other elements do not.
template <class T>
struct IsRef : std::false_type {};

template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// Numbers hash to their own bits, so that a tuple's hash does not depend on the platform.
template <class T>
std::int32_t HashOf(const T& element) {
    // The order of the branches decides: a reference is hashed by the address it holds, even if
    // its class has a `GetHashCode` of its own. Such a hash may differ from run to run.
    if constexpr (IsRef<T>::value) {
        return element ? static_cast<std::int32_t>(std::hash<const void*>()(element.Get())) : 0;
    } else if constexpr (requires { element.GetHashCode(); }) {
        return element.GetHashCode();
    } else if constexpr (std::is_enum_v<T>) {
        // Goes round once more with the underlying integer, which then takes one of the integer
        // branches.
        return HashOf(static_cast<std::underlying_type_t<T>>(element));
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(std::int32_t)) {
        // Narrow signed values are sign-extended on the way, so -1 stays -1 whatever its width.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(element));
    } else if constexpr (std::is_integral_v<T>) {
        const auto bits = static_cast<std::uint64_t>(element);
        // Folds the upper half into the lower, so that both count: 2^32 + 5 gives 5 ^ 1 = 4.
        // Values from 0 up to 2^32 - 1 keep their bits.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32U)));
    } else if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::int32_t>(element);
    } else {
        return static_cast<std::int32_t>(std::hash<T>()(element));
    }
}

// An absent element is an empty text.
template <class T>
std::string TextOf(const T& element) {
    if constexpr (IsRef<T>::value) {
        // For a polymorphic class, `typeid` of the object itself names its run-time class, not the
        // declared one.
        return element ? TypeName(typeid(*element.Get())) : "";
    } else {
        return FormatArg(element).ToString();
    }
}

}  // namespace tuple_detail

/// The elements of a tuple, compared and hashed by value.
template <class... Elements>
class TupleItems {
public:
    explicit TupleItems(Elements... elements) : items(std::move(elements)...) {}

    /// 17, then times 23 plus each element's hash (0 for an absent one), wrapping around.
    std::int32_t GetHashCode() const {
        // Unsigned, because signed overflow would be undefined. For the integers 1 and 2: 17 * 23
        // + 1 = 392, then 392 * 23 + 2 = 9018.
        std::uint32_t hash = 17;
        // The comma fold runs from left to right, so order matters: 2 and 1 give 9040.
        std::apply([&](const auto&... element) { ((hash = hash * 23 + Hash(element)), ...); }, items);
        return static_cast<std::int32_t>(hash);
    }

    bool operator==(const TupleItems& other) const { return items == other.items; }

    /// Only a tuple of the same element types can be equal.
    template <class Other>
    bool Equals(const Other& other) const {
        // The base test lets in the `Tuple` classes, which derive from this one. For an unrelated
        // type the comparison is not even compiled, so that type needs no `operator==`.
        if constexpr (std::is_same_v<Other, TupleItems> || std::is_base_of_v<TupleItems, Other>) {
            return *this == other;
        } else {
            return false;
        }
    }

    // The callback gets all the elements at once, as separate const arguments.
    template <class Callback>
    void Unpack(Callback callback) const {
        std::apply(callback, items);
    }

protected:
    // Returns a reference into this tuple, which is valid only as long as the tuple lives.
    template <std::size_t N>
    const auto& At() const {
        return std::get<N>(items);
    }

private:
    template <class T>
    static std::uint32_t Hash(const T& element) {
        return static_cast<std::uint32_t>(tuple_detail::HashOf(element));
    }

    // Nothing hands out a mutable reference to an element, so the contents change only when a
    // whole tuple is assigned or moved from.
    std::tuple<Elements...> items;
};

/// Two, three or four values. `Tuple<>` creates and unpacks them.
template <class T1 = void, class T2 = void, class T3 = void, class T4 = void>
class Tuple final : public TupleItems<T1, T2, T3, T4> {
public:
    Tuple(T1 item1, T2 item2, T3 item3, T4 item4)
        : TupleItems<T1, T2, T3, T4>(std::move(item1), std::move(item2), std::move(item3), std::move(item4)) {
    }

    // The base depends on the template parameters, so `this->` is needed to find `At`, and
    // `template` to keep the "<" from being read as less-than.
    const T1& Item1() const { return this->template At<0>(); }
    const T2& Item2() const { return this->template At<1>(); }
    const T3& Item3() const { return this->template At<2>(); }
    const T4& Item4() const { return this->template At<3>(); }
};

template <class T1, class T2, class T3>
class Tuple<T1, T2, T3, void> : public TupleItems<T1, T2, T3> {
public:
    Tuple(T1 item1, T2 item2, T3 item3)
        : TupleItems<T1, T2, T3>(std::move(item1), std::move(item2), std::move(item3)) {}

    const T1& Item1() const { return this->template At<0>(); }
    const T2& Item2() const { return this->template At<1>(); }
    const T3& Item3() const { return this->template At<2>(); }
};

// The only size with a `ToString`.
template <class T1, class T2>
class Tuple<T1, T2, void, void> : public TupleItems<T1, T2> {
public:
    Tuple(T1 item1, T2 item2) : TupleItems<T1, T2>(std::move(item1), std::move(item2)) {}

    const T1& Item1() const { return this->template At<0>(); }
    const T2& Item2() const { return this->template At<1>(); }

    /// "Tuple(1, 2)".
    std::string ToString() const {
        return Format("Tuple({0}, {1})", tuple_detail::TextOf(Item1()), tuple_detail::TextOf(Item2()));
    }
};

// `Tuple<>` fills all four places with `void` and so lands here. It holds no values, only static
// helpers.
template <>
class Tuple<void, void, void, void> {
public:
    // The element types are deduced from arguments taken by value, so a string literal becomes a
    // `const char*` element, not a `std::string`.
    template <class T1, class T2>
    static Tuple<T1, T2> Create(T1 item1, T2 second) {
        return {std::move(item1), std::move(second)};
    }

    template <class T1, class T2, class T3>
    static Tuple<T1, T2, T3> Create(T1 item1, T2 second, T3 third) {
        return {std::move(item1), std::move(second), std::move(third)};
    }

    template <class T1, class T2, class T3, class T4>
    static Tuple<T1, T2, T3, T4> Create(T1 item1, T2 second, T3 third, T4 fourth) {
        return {std::move(item1), std::move(second), std::move(third), std::move(fourth)};
    }

    /// Into the caller's variables, in order.
    template <class... Elements>
    static void Unpack(const TupleItems<Elements...>& tuple, Elements&... outputs) {
        // Both packs advance together, copying each element to the variable at its place. The
        // types are deduced from the tuple and the variables alike, so they must match exactly.
        tuple.Unpack([&](const Elements&... elements) { ((outputs = elements), ...); });
    }
};

}  // namespace wm

// One specialisation covers every size, since the unused parameters are simply `void`.
template <class T1, class T2, class T3, class T4>
struct std::hash<wm::Tuple<T1, T2, T3, T4>> {
    std::size_t operator()(const wm::Tuple<T1, T2, T3, T4>& tuple) const {
        return static_cast<std::size_t>(tuple.GetHashCode());
    }
};
