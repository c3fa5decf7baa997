#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/io/asset.h"

namespace wm {

class Component;
class Node;

/// Where a field's text stands, for the fields that refer to something.
struct FieldContext {
    /// The node at a path from the field's own node: "Child", "../Sibling", "." or "/FromTheFilesRoot".
    Node& FindNode(std::string_view path) const;

    /// The first component at that path which `matches`.
    Tracked& FindComponent(std::string_view path, bool (*matches)(const Tracked&)) const;

    Ref<Asset> LoadAsset(std::string_view address, const AssetKind& kind) const;

    Node* node = nullptr;
    Node* root = nullptr;
    std::string_view bundle;
};

/// The copy of each node and component of a tree that is being cloned. A row of a list has a few dozen, and a
/// window clones a thousand rows, so they lie in one sorted array rather than a node each.
class CloneMap {
public:
    void Reserve(std::size_t count) { pairs.reserve(count); }
    void Add(const Tracked* original, Tracked* copy) { pairs.emplace_back(original, copy); }

    /// After the last `Add`, before the first `Find`.
    void Seal();

    /// The copy of `original`, or null when it lies outside the tree.
    Tracked* Find(const Tracked* original) const;

private:
    std::vector<std::pair<const Tracked*, Tracked*>> pairs;
};

// A type can be a field once it has an overload of `ParseField`, which throws on a bad text.
void ParseField(std::string_view text, const FieldContext& context, bool& value);
void ParseField(std::string_view text, const FieldContext& context, std::string& value);
void ParseField(std::string_view text, const FieldContext& context, Vec2& value);
void ParseField(std::string_view text, const FieldContext& context, Vec3& value);
void ParseField(std::string_view text, const FieldContext& context, Vec4& value);
void ParseField(std::string_view text, const FieldContext& context, Color& value);
void ParseField(std::string_view text, const FieldContext& context, Handle<Node>& value);
std::int64_t ParseEnumField(std::string_view text, const EnumTable& table);

template <class T>
    requires std::is_arithmetic_v<T>
void ParseField(std::string_view text, const FieldContext&, T& value) {
    value = Parse<T>(text);
}

template <class T>
    requires std::is_enum_v<T>
void ParseField(std::string_view text, const FieldContext&, T& value) {
    value = static_cast<T>(ParseEnumField(text, EnumTableOf<T>()));
}

template <class T>
void ParseField(std::string_view text, const FieldContext& context, Handle<T>& value) {
    const auto matches = [](const Tracked& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    value = text.empty() ? nullptr : dynamic_cast<T*>(&context.FindComponent(text, matches));
}

template <std::derived_from<Asset> T>
void ParseField(std::string_view text, const FieldContext& context, Ref<T>& value) {
    value = text.empty() ? nullptr : context.LoadAsset(text, kAssetKind<T>).template As<T>();
}

/// Elements are separated by semicolons.
template <class T>
void ParseField(std::string_view text, const FieldContext& context, List<T>& values) {
    values.clear();
    for (const std::string& piece : SplitNonEmpty(text, ";")) {
        T value{};
        ParseField(Trim(piece), context, value);
        values.push_back(std::move(value));
    }
}

// After a clone, a reference into the original tree points at the same place in the copy.
template <class T>
void RemapField(T&, const CloneMap&) {}

template <class T>
void RemapField(Handle<T>& value, const CloneMap& copies) {
    if (Tracked* found = copies.Find(value.Get())) {
        value = dynamic_cast<T*>(found);
    }
}

template <class T>
void RemapField(List<Handle<T>>& values, const CloneMap& copies) {
    for (Handle<T>& value : values) {
        RemapField(value, copies);
    }
}

/// The members of a component that files set by name and that clones copy. See `Component::Describe`.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        void (*parse)(void* value, std::string_view text, const FieldContext& context);
        void (*copy)(void* value, const void* original, const CloneMap& copies);
    };

    /// A member that is set by name and cloned.
    template <class T>
    void Add(std::string_view name, T& value) {
        all.push_back({name, &value, &ParseInto<T>, &CopyInto<T>});
    }

    /// A member that is only cloned.
    template <class T>
    void AddUnnamed(T& value) {
        all.push_back({{}, &value, nullptr, &CopyInto<T>});
    }

    const Field* Find(std::string_view name) const;
    const std::vector<Field>& All() const { return all; }

    /// Keeps the room, for the next component.
    void Clear() { all.clear(); }

private:
    template <class T>
    static void ParseInto(void* value, std::string_view text, const FieldContext& context) {
        ParseField(text, context, *static_cast<T*>(value));
    }

    template <class T>
    static void CopyInto(void* value, const void* original, const CloneMap& copies) {
        *static_cast<T*>(value) = *static_cast<const T*>(original);
        RemapField(*static_cast<T*>(value), copies);
    }

    std::vector<Field> all;
};

/// Between two components of one class.
void CopyFields(Component& original, Component& copy, const CloneMap& copies);

}  // namespace wm
