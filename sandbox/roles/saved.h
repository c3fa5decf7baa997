#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "protocol/record.h"

// How the sandbox's state becomes JSON. It is slow to compile, so it is for source files only.
namespace wm {

/// A record is an object of its fields.
void to_json(nlohmann::json& json, const Record& record);
void from_json(const nlohmann::json& json, Record& record);

template <class T>
void from_json(const nlohmann::json& json, List<T>& list) {
    list = List<T>(json.get<std::vector<T>>());
}

template <class T>
void to_json(nlohmann::json& json, const Ref<T>& ref) {
    json = ref ? nlohmann::json(*ref) : nlohmann::json();
}

template <class T>
void from_json(const nlohmann::json& json, Ref<T>& ref) {
    ref = json.is_null() ? nullptr : MakeRef<T>(json.get<T>());
}

/// A map is an array of pairs, which keeps its order.
template <class K, class V>
void to_json(nlohmann::json& json, const OrderedMap<K, V>& map) {
    json = nlohmann::json::array();
    for (const auto& [key, value] : map) {
        json.push_back(nlohmann::json::array({key, value}));
    }
}

template <class K, class V>
void from_json(const nlohmann::json& json, OrderedMap<K, V>& map) {
    map.clear();
    for (const nlohmann::json& pair : json) {
        map.Set(pair.at(0).get<K>(), pair.at(1).get<V>());
    }
}

}  // namespace wm

#define WM_SANDBOX_WRITE_MEMBER(member) json[#member] = object.member;
#define WM_SANDBOX_READ_MEMBER(member)       \
    if (json.contains(#member)) {            \
        json[#member].get_to(object.member); \
    }

/// Names the members of a struct that are saved, in the struct's namespace. One that an older file lacks
/// keeps its default.
#define WM_SANDBOX_SAVED(Type, ...)                                                     \
    [[maybe_unused]] void to_json(nlohmann::json& json, const Type& object) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WM_SANDBOX_WRITE_MEMBER, __VA_ARGS__)) \
    }                                                                                   \
    [[maybe_unused]] void from_json(const nlohmann::json& json, Type& object) {         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WM_SANDBOX_READ_MEMBER, __VA_ARGS__))  \
    }                                                                                   \
    static_assert(std::is_default_constructible_v<Type>)
