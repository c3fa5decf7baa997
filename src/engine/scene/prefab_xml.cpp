#include "engine/scene/prefab_xml.h"

#include <map>
#include <set>

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/xml_source_internal.h"

namespace wm {
namespace {

auto& Elements() {
    static OrderedMap<std::string, List<std::string>> elements{{"Node", {}}, {"Prefab", {}}, {"Scene", {}}};
    return elements;
}

auto& ImpliedComponents() {
    static OrderedMap<std::string, std::string> implied;
    return implied;
}

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseField(text, {}, value);
    return value;
}

Vec3 ParseScale(std::string_view text) {
    switch (SplitNonEmpty(text).Count()) {
        case 1:
            return Parsed<Vec3>(Join({std::string(text), std::string(text), std::string(text)}, " "));
        case 2:
            return Parsed<Vec3>(std::string(text) + " 1");
        default:
            return Parsed<Vec3>(text);
    }
}

// Asked of every attribute, most of which are fields: the value is copied only for a node's own.
bool SetNodeAttribute(Node& node, std::string_view name, std::string_view text) {
    if (name == "name") {
        node.SetName(std::string(text));
    } else if (name == "at") {
        node.SetLocalPosition(Parsed<Vec3>(text));
    } else if (name == "rotate") {
        node.SetLocalEulerAngles(
            Parsed<Vec3>(SplitNonEmpty(text).Count() == 1 ? "0 0 " + std::string(text) : std::string(text)));
    } else if (name == "scale") {
        node.SetLocalScale(ParseScale(text));
    } else if (name == "active") {
        node.SetActive(Parsed<bool>(text));
    } else if (name == "layer") {
        node.SetLayerRecursively(TryParse<int>(text).value_or(Layers::FromName(text)));
    } else if (name == "tag") {
        node.SetTag(std::string(text));
    } else {
        return false;
    }
    return true;
}

Component& GetOrAdd(Node& node, std::string_view className) {
    const ComponentType* type = ComponentType::Find(className);
    if (!type) {
        throw Error(Format("Unknown element or component \"{0}\"", className));
    }
    Component* present = nullptr;
    node.ForEach<Component>([&](Component& one) {
        if (!present && &one.Type() == type) {
            present = &one;
        }
    });
    return present ? *present : node.Add(*type);
}

// Every component of a type describes the same fields, and a layout asks this for most of its attributes.
bool HasField(Component& component, std::string_view name) {
    thread_local std::map<const ComponentType*, std::set<std::string, std::less<>>> namesByType;
    const auto [names, isNew] = namesByType.try_emplace(&component.Type());
    if (isNew) {
        Fields fields;
        component.Describe(fields);
        for (const Fields::Field& field : fields.All()) {
            if (field.parse) {
                names->second.emplace(field.name);
            }
        }
    }
    return names->second.contains(name);
}

// `present` holds the node's components, gathered once for all of an element's attributes. Plain pointers:
// nothing is destroyed while a file is read, and a handle for each would cost more than the search.
Component& OwnerOfField(Node& node, std::string_view name, List<Component*>& present) {
    if (present.empty()) {
        node.ForEach<Component>([&](Component& component) { present.push_back(&component); });
    }
    for (Component* component : present) {
        if (HasField(*component, name)) {
            return *component;
        }
    }
    if (const std::string* implied = ImpliedComponents().Find(std::string(name))) {
        present.clear();
        return GetOrAdd(node, *implied);
    }
    throw Error("Unknown attribute");
}

// Builds the whole tree first and sets fields afterwards, since a field may refer to any node.
class XmlReader {
public:
    XmlReader(const AssetFile& file, Node& root) : file(file), root(root) {}

    void Read() {
        pugi::xml_document document;
        ParseXml(document, file.Path(), file.bytes);
        const pugi::xml_node top = document.document_element();
        if (std::string_view(top.name()) == "Instance") {
            Located(top, top.name(), [&] { Absorb(NodeFor(top, root)); });
        }
        Fill(top, root);
        for (const Assignment& assignment : assignments) {
            Located(assignment.element, assignment.attribute.name(), [&] { Assign(assignment); });
        }
        // Gathered first, as a component may add others; a destroyed one goes only at the frame's end.
        List<Component*> components;
        root.Visit([&](Node& node) {
            node.ForEach<Component>([&](Component& one) { components.push_back(&one); });
        });
        for (Component* component : components) {
            component->OnFieldsChanged();
        }
    }

private:
    struct Assignment {
        pugi::xml_node element;
        pugi::xml_attribute attribute;
        Component* component;
    };

    // The subject is a name from the document, measured only when it is needed for an error.
    template <class F>
    static void Located(pugi::xml_node element, const char* subject, F action) {
        try {
            action();
        } catch (const Error& error) {
            ThrowAt(element, Format("{0}: {1}", std::string_view(subject), error.what()));
        }
    }

    // The attribute that says what the element stands for, and so is no field.
    static std::string_view KeyAttribute(std::string_view kind) {
        return kind == "With" ? "class" : kind == "At" ? "path" : kind == "Instance" ? "src" : "";
    }

    Node& NodeFor(pugi::xml_node element, Node& parent) {
        const std::string_view kind = element.name();
        if (kind == "With") {
            return parent;
        }
        if (kind == "At") {
            return FieldContext{&parent, &root, file.bundle}.FindNode(element.attribute("path").value());
        }
        if (kind == "Instance") {
            return *Assets::Load<Prefab>(element.attribute("src").value(), file.bundle)->Instantiate(&parent);
        }
        return parent.AddTemplateChild(element.name());
    }

    // Puts the components and the children of a node, the root's only child, in its place.
    void Absorb(Node& instance) {
        CloneMap toRoot;
        toRoot.Add(&instance, &root);
        for (const Handle<Component>& original : instance.GetAll<Component>()) {
            Component& copy = root.Add(original->Type());
            copy.SetEnabled(original->Enabled());
            CopyFields(*original, copy, toRoot);
        }
        for (const Handle<Node>& child : instance.Children()) {
            child->SetParent(&root);
        }
        instance.DestroyNow();
    }

    // Returns the element's own component, if it has one.
    static Component* AddComponents(pugi::xml_node element, std::string_view kind, Node& node) {
        if (kind == "With") {
            return &GetOrAdd(node, element.attribute("class").value());
        }
        if (!KeyAttribute(kind).empty()) {
            return nullptr;
        }
        const List<std::string>* classes = Elements().Find(std::string(kind));
        if (!classes) {
            return &GetOrAdd(node, kind);
        }
        Component* own = nullptr;
        for (const std::string& className : *classes) {
            own = &GetOrAdd(node, className);
        }
        return own;
    }

    // `key` is the kind's key attribute, looked up once for all of an element's attributes.
    void TakeAttribute(pugi::xml_node element, std::string_view kind, std::string_view key,
                       pugi::xml_attribute attribute, Node& node, Component* own, List<Component*>& present) {
        static constexpr std::string_view kSource = kSourceAttribute;
        const std::string_view name = attribute.name();
        if (name == kSource || name == key) {
            return;
        }
        if (own && name == "enabled") {
            own->SetEnabled(Parsed<bool>(attribute.value()));
        } else if (kind == "With") {
            assignments.push_back({element, attribute, own});
        } else if (!SetNodeAttribute(node, name, attribute.value())) {
            assignments.push_back({element, attribute, &OwnerOfField(node, name, present)});
        }
    }

    void Fill(pugi::xml_node element, Node& node) {
        const std::string_view kind = element.name();
        Component* own = nullptr;
        Located(element, element.name(), [&] { own = AddComponents(element, kind, node); });
        List<Component*> present;
        const std::string_view key = KeyAttribute(kind);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            Located(element, attribute.name(),
                    [&] { TakeAttribute(element, kind, key, attribute, node, own, present); });
        }
        for (const pugi::xml_node child : element.children()) {
            Node* childNode = nullptr;
            Located(child, child.name(), [&] { childNode = &NodeFor(child, node); });
            Fill(child, *childNode);
        }
    }

    // The attributes of one component come one after another, so its fields are described once for them.
    void Assign(const Assignment& assignment) {
        if (std::exchange(described, assignment.component) != assignment.component) {
            fields.Clear();
            assignment.component->Describe(fields);
        }
        const Fields::Field* field = fields.Find(assignment.attribute.name());
        if (!field) {
            throw Error("Unknown attribute");
        }
        const FieldContext context{assignment.component->GetNode().Get(), &root, file.bundle};
        field->parse(field->value, assignment.attribute.value(), context);
    }

    const AssetFile& file;
    Node& root;
    List<Assignment> assignments;
    Fields fields;
    const Component* described = nullptr;
};

[[maybe_unused]] const bool kReaderRegistered =
    Prefab::RegisterReader("xml", [](const AssetFile& file, Node& root) { XmlReader(file, root).Read(); });

}  // namespace

bool RegisterElement(std::string_view element, std::initializer_list<std::string_view> componentClasses) {
    return Elements().TryAdd(std::string(element), {componentClasses.begin(), componentClasses.end()});
}

bool RegisterImpliedComponent(std::string_view attribute, std::string_view componentClass) {
    return ImpliedComponents().TryAdd(std::string(attribute), std::string(componentClass));
}

Ref<Prefab> ParsePrefab(std::string_view xml) {
    return Prefab::Decode({"", "Prefab", "xml", std::string(xml)});
}

}  // namespace wm
