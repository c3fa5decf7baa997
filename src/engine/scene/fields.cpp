/*
 * Turns text into component members and copies those members between components of one class. The
 * ParseField overloads here leave the value untouched when they throw; what refers to nodes,
 * components or assets is resolved through FieldContext. For a clone, a CloneMap is filled, sealed
 * and then searched, and CopyFields hands it to each field's copy function so that references
 * within the tree land in the new one.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "engine/base/format.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// Numbers that are left out are zero. The words are read where they stand, as a layout gives positions and
// sizes by the thousand.
Vec4 ParseNumbers(std::string_view text, int fewest, int most) {
    constexpr std::string_view kSpaces = " \t\r\n";
    std::array<std::string_view, Vec4::length()> words;
    int count = 0;
    for (std::size_t start = text.find_first_not_of(kSpaces); start != text.npos;
         start = text.find_first_not_of(kSpaces, start)) {
        // The last word may have no space after it; npos is then cut to the text's size, from
        // where the next search finds nothing and ends the loop.
        const std::size_t end = std::min(text.find_first_of(kSpaces, start), text.size());
        // Words past the fourth are counted but not stored: "1 2 3 4 5" fills four slots, then
        // fails the check below with a count of 5.
        if (count < Vec4::length()) {
            words[count] = text.substr(start, end - start);
        }
        ++count;
        start = end;
    }
    if (count < fewest || count > most) {
        throw Error(Format("\"{0}\" is not a vector of {1} numbers", text, most));
    }
    Vec4 numbers;
    for (int index = 0; index < count; ++index) {
        numbers[index] = Parse<float>(words[index]);
        if (!std::isfinite(numbers[index])) {
            throw Error(Format("\"{0}\" is not finite", text));
        }
    }
    return numbers;
}

}  // namespace

Node& FieldContext::FindNode(std::string_view path) const {
    // The slash may stay in the path, as the walk skips empty steps: "/A/B" goes from the root to
    // A, then B, and "/" alone gives the root.
    const Handle<Node> found = (path.starts_with('/') ? root : node)->Find(path);
    if (!found) {
        throw Error(Format("There is no node \"{0}\"", path));
    }
    return *found;
}

Tracked& FieldContext::FindComponent(std::string_view path, bool (*matches)(const Tracked&)) const {
    for (const Handle<Component>& component : FindNode(path).GetAll<Component>()) {
        if (matches(*component)) {
            return *component;
        }
    }
    throw Error(Format("The node \"{0}\" lacks the component that is needed", path));
}

Ref<Asset> FieldContext::LoadAsset(std::string_view address, const AssetKind& kind) const {
    return Assets::Load(address, bundle, kind);
}

void ParseField(std::string_view text, const FieldContext&, bool& value) {
    if (text != "true" && text != "false") {
        throw Error(Format("\"{0}\" is neither true nor false", text));
    }
    value = text == "true";
}

void ParseField(std::string_view text, const FieldContext&, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, const FieldContext&, Vec2& value) {
    value = Vec2(ParseNumbers(text, 2, 2));
}

void ParseField(std::string_view text, const FieldContext&, Vec3& value) {
    value = Vec3(ParseNumbers(text, 2, 3));
}

void ParseField(std::string_view text, const FieldContext&, Vec4& value) {
    value = ParseNumbers(text, 4, 4);
}

void ParseField(std::string_view text, const FieldContext&, Color& value) {
    const auto color = Color::FromHex(text);
    if (!color) {
        throw Error(Format("\"{0}\" is not a colour", text));
    }
    value = *color;
}

void ParseField(std::string_view text, const FieldContext& context, Handle<Node>& value) {
    value = text.empty() ? nullptr : &context.FindNode(text);
}

std::int64_t ParseEnumField(std::string_view text, const EnumTable& table) {
    if (const auto value = table.Parse(text)) {
        return *value;
    }
    List<std::string> names;
    for (const EnumTable::Entry& entry : table.Entries()) {
        names.emplace_back(entry.name);
    }
    throw Error(Format("\"{0}\" is none of {1}", text, Join(names, ", ")));
}

void CloneMap::Seal() {
    std::ranges::sort(pairs, {}, &std::pair<const Tracked*, Tracked*>::first);
}

// Needs the order that Seal makes. The lower bound is the first key not below the one sought, so
// it must still be compared: an object outside the tree lands on a neighbour or the end and gives
// null.
Tracked* CloneMap::Find(const Tracked* original) const {
    const auto found =
        std::ranges::lower_bound(pairs, original, {}, &std::pair<const Tracked*, Tracked*>::first);
    return found != pairs.end() && found->first == original ? found->second : nullptr;
}

void CopyFields(Component& original, Component& copy, const CloneMap& copies) {
    // Every object of a class describes the same members, so where they lie in it is asked of the first one
    // only: a clone copies each component of its tree. A class with a field outside its object is asked
    // each time.
    struct Plan {
        bool inside = true;
        std::vector<std::pair<std::ptrdiff_t, decltype(Fields::Field::copy)>> steps;
    };
    thread_local std::unordered_map<const ComponentType*, Plan> plans;
    const auto [known, isNew] = plans.try_emplace(&original.Type());
    Plan& plan = known->second;
    // A cast to void gives the start of the whole object even where Component is not its first
    // base, so offsets count from there and can be held against the type's size.
    auto* const from = static_cast<const std::byte*>(dynamic_cast<const void*>(&original));
    auto* const to = static_cast<std::byte*>(dynamic_cast<void*>(&copy));
    if (isNew) {
        Fields fields;
        original.Describe(fields);
        for (const Fields::Field& field : fields.All()) {
            const std::ptrdiff_t offset = static_cast<const std::byte*>(field.value) - from;
            // One field outside the object spoils the plan for the whole class. With a size of
            // 120, offset 48 fits, while -16 or 120 does not.
            plan.inside =
                plan.inside && offset >= 0 && static_cast<std::size_t>(offset) < original.Type().size;
            plan.steps.emplace_back(offset, field.copy);
        }
    }
    if (plan.inside) {
        for (const auto& [offset, copyField] : plan.steps) {
            copyField(to + offset, from + offset, copies);
        }
        return;
    }
    // Copying a field runs no code that could come back here.
    thread_local Fields fromFields;
    thread_local Fields toFields;
    fromFields.Clear();
    toFields.Clear();
    original.Describe(fromFields);
    copy.Describe(toFields);
    // The lists are paired by position, so Describe must add the same members in the same order
    // for both; at throws if the original lists fewer.
    for (std::size_t index = 0; index < toFields.All().size(); ++index) {
        const Fields::Field& field = toFields.All()[index];
        field.copy(field.value, fromFields.All().at(index).value, copies);
    }
}

const Fields::Field* Fields::Find(std::string_view name) const {
    for (const Field& field : all) {
        // Members added by AddUnnamed have a null parse and an empty name; without this test an
        // empty name would find one and SetField would call null.
        if (field.parse && field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

}  // namespace wm
