#include "engine/scene/fields.h"

#include <array>
#include <cmath>

#include "engine/base/format.h"
#include "engine/io/asset_bundle.h"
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
        const std::size_t end = std::min(text.find_first_of(kSpaces, start), text.size());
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

void CopyFields(Component& original, Component& copy, const CloneMap& copies) {
    // A clone copies every component of its tree, so the lists are made once; copying a field runs no
    // code that could come back here.
    thread_local Fields from;
    thread_local Fields to;
    from.Clear();
    to.Clear();
    original.Describe(from);
    copy.Describe(to);
    for (std::size_t index = 0; index < to.All().size(); ++index) {
        const Fields::Field& field = to.All()[index];
        field.copy(field.value, from.All().at(index).value, copies);
    }
}

const Fields::Field* Fields::Find(std::string_view name) const {
    for (const Field& field : all) {
        if (field.parse && field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

}  // namespace wm
