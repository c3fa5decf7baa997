#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/prefab.h"

// The XML format of layouts, prefabs and scenes: see docs/layouts.md.
namespace wm {

/// Makes `<element>` a node with these registered components, in this order. The last is the element's own.
bool RegisterElement(std::string_view element, std::initializer_list<std::string_view> componentClasses);

/// Adds the component to any node that has this attribute and no component with such a field.
bool RegisterImpliedComponent(std::string_view attribute, std::string_view componentClass);

/// Builds a prefab from XML without styles. Throws on an error, naming its line.
Ref<Prefab> ParsePrefab(std::string_view xml);

}  // namespace wm
