#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_loop.h"
#include "engine/scene/scene_manager.h"

namespace wm {
namespace {

int liveNodes = 0;
std::uint32_t siblingOrderVersion = 0;
std::uint32_t kindSwitchVersion = 0;
int switching = 0;

// Steps without handles, as rows look up their parts by the dozen and only the last step is kept.
const Node* FindBelow(const Node& node, std::string_view path) {
    if (path.empty()) {
        return &node;
    }
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first.empty() || first == ".") {
        return FindBelow(node, rest);
    }
    if (first == "..") {
        return node.ParentNode() ? FindBelow(*node.ParentNode(), rest) : nullptr;
    }
    for (int index = 0; index < node.ChildCount(); ++index) {
        const Node& child = node.ChildAt(index);
        if (const Node* found = child.Name() == first ? FindBelow(child, rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Task DestroyAfterWait(Handle<Node> node, float seconds) {
    co_await Seconds(seconds);
    node->Destroy();
}

}  // namespace

struct Node::Copies {
    CloneMap map;
    std::vector<std::pair<Component*, Component*>> components;
    int sceneId = 0;
};

Node::Node(Key, std::string name) : name(std::move(name)) {
    ++liveNodes;
}

Node::~Node() {
    EndTree();
    // Components go first, so that their destructors still find a whole node.
    components.clear();
    --liveNodes;
}

int Node::LiveCount() {
    return liveNodes;
}

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
    const auto node = std::make_shared<Node>(Key{}, std::move(name));
    node->layer = parent ? parent->layer : Layers::kDefault;
    node->sceneId = SceneManager::ActiveSceneId();
    node->Attach(node, parent.Get());
    node->RefreshActive();
    return node.get();
}

Ref<Node> Node::CreateTemplate(std::string name) {
    const auto node = std::make_shared<Node>(Key{}, std::move(name));
    node->isTemplate = true;
    return Ref<Node>(node);
}

Handle<Node> Node::FindInScenes(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    const std::string_view first = path.substr(0, path.find('/'));
    Handle<Node> found;
    const auto consider = [&](Node& node) {
        if (!found && node.name == first && !(fromRoot && node.parent)) {
            const Handle<Node> match = node.Find(path.substr(first.size()));
            found = match && match->activeInHierarchy ? match : nullptr;
        }
    };
    for (const auto& root : SceneManager::RootStorage()) {
        root->Visit(consider, false);
    }
    return found;
}

template <class TellFieldsSet>
Handle<Node> Node::Wake(const Ref<Node>& tree, Node* newParent, int sceneId, TellFieldsSet tellFieldsSet) {
    tree->isTemplate = false;
    tree->sceneId = sceneId;
    tree->Attach(tree.Shared(), newParent);
    tellFieldsSet();
    tree->RefreshActive();
    return tree.Get();
}

Handle<Node> Node::Clone(Handle<Node> newParent) const {
    // Built as a template, so that nothing wakes before every field is in place.
    const Ref<Node> copy = CreateTemplate(name);
    // Room for the whole tree at once, as a window's layout has a few thousand nodes and components.
    const auto countParts = [](const auto& self, const Node& node) -> std::size_t {
        std::size_t parts = 1 + node.components.size();
        for (const auto& child : node.children) {
            parts += self(self, *child);
        }
        return parts;
    };
    const std::size_t parts = countParts(countParts, *this);
    Copies copies;
    copies.map.Reserve(parts);
    copies.components.reserve(parts);
    copies.sceneId = SceneManager::ActiveSceneId();
    copy->sceneId = copies.sceneId;
    CopyTree(*copy, copies);
    copies.map.Seal();
    for (const auto& [original, duplicate] : copies.components) {
        CopyFields(*original, *duplicate, copies.map);
    }
    return Wake(copy, newParent.Get(), copies.sceneId, [&] {
        for (const auto& [original, duplicate] : copies.components) {
            duplicate->Call(&Component::OnFieldsChanged);
        }
    });
}

Handle<Node> Node::Adopt(Ref<Node> tree, Handle<Node> newParent) {
    if (!tree->isTemplate || tree->parent) {
        throw Error(Format("{0} is no template", tree->Path()));
    }
    const int sceneId = SceneManager::ActiveSceneId();
    std::vector<Component*> components;
    tree->Visit([&](Node& node) {
        node.sceneId = sceneId;
        for (const auto& component : node.components) {
            components.push_back(component.get());
        }
    });
    return Wake(tree, newParent.Get(), sceneId, [&] {
        for (Component* component : components) {
            component->Call(&Component::OnFieldsChanged);
        }
    });
}

void Node::CopyTree(Node& copy, Copies& copies) const {
    copy.tag = tag;
    copy.layer = layer;
    copy.activeSelf = activeSelf;
    copy.SetLocalTransform(localPosition, localRotation, localScale);
    copies.map.Add(this, &copy);
    copy.components.reserve(components.size());
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& original = *components[index];
        // A component may have added its companions when it was attached.
        const bool present = index < copy.components.size() && copy.components[index]->type == original.type;
        Component& duplicate = present ? *copy.components[index] : copy.Add(*original.type);
        duplicate.enabled = original.enabled;
        copies.map.Add(&original, &duplicate);
        copies.components.emplace_back(&original, &duplicate);
    }
    copy.children.reserve(children.size());
    for (const auto& child : children) {
        child->CopyTree(copy.AddTemplateChild(child->name), copies);
    }
}

Node& Node::AddTemplateChild(std::string childName) {
    const auto child = std::make_shared<Node>(Key{}, std::move(childName));
    child->layer = layer;
    child->sceneId = sceneId;
    child->parent = this;
    children.push_back(child);
    return *child;
}

void Node::Destroy() {
    SceneLoop::DestroyLater(*this);
}

void Node::DestroyAfter(float seconds) {
    StartTask(DestroyAfterWait(this, seconds), this);
}

void Node::DestroyNow() {
    if (destroyed || isTemplate) {
        return;
    }
    const auto pinned = shared_from_this();
    Visit([](Node& node) { node.destroyed = true; });
    const List<Handle<Component>> doomed = GetAllInChildren<Component>();
    RefreshActive();
    for (const Handle<Component>& component : doomed) {
        if (component) {
            component->Finish();
        }
    }
    SceneLoop::KeepUntilFrameEnds(Detach());
    EndTree();
}

void Node::EndTree() {
    Visit([](Node& node) {
        node.destroyed = true;
        node.EndLifetime();
        for (const auto& component : node.components) {
            component->finished = true;
            component->EndLifetime();
        }
    });
}

void Node::KeepAcrossScenes() {
    Root()->sceneId = SceneManager::kKeptSceneId;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Node::SetLayer(int value) {
    if (Layers::MaskOf(value) == 0) {
        throw Error(Format("There is no layer {0}", value));
    }
    layer = value;
}

void Node::SetLayerRecursively(int value) {
    Visit([value](Node& node) { node.SetLayer(value); });
}

void Node::SetName(std::string value) {
    if (value != name) {
        name = std::move(value);
        NoteChildChanged();
    }
}

void Node::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) {
        NoteChildChanged();
        NoteChanged();
        RefreshActive();
        // Only what holds this node is changed: what lies below is the same when it is back.
        NoteChangeAbove();
    }
}

// The node's own place and bounds stay, so what arranges or measures it need not look again.
void Node::SetDormant(bool value) {
    if (std::exchange(dormant, value) != value) {
        RefreshActive();
        NoteChangeAbove();
        // What keeps a walk of the branch above, such as the pictures it shows, sees the row come or go.
        if (parent) {
            parent->NoteChanged();
            parent->NoteChildDormancy(*this);
        }
    }
}

// Rows fall dormant and wake mostly near the edges of a view's reach, among the few rows awake; a change that
// would move many, as a long list's first rows falling dormant one after another, counts them again instead.
void Node::NoteChildDormancy(const Node& child) {
    constexpr std::size_t kMovedAtMost = 64;
    if (!awake) {
        awake = std::make_unique<Awake>();
        return;
    }
    if (!awake->valid) {
        return;
    }
    std::vector<const Node*>& nodes = awake->nodes;
    const auto at = std::ranges::lower_bound(nodes, child.indexInParent, std::less{}, &Node::indexInParent);
    if (static_cast<std::size_t>(nodes.end() - at) > kMovedAtMost) {
        awake->valid = false;
    } else if (!child.dormant) {
        nodes.insert(at, &child);
    } else if (at != nodes.end() && *at == &child) {
        nodes.erase(at);
    }
}

const std::vector<const Node*>& Node::AwakeChildren() const {
    if (!awake->valid) {
        awake->nodes.clear();
        for (std::size_t index = 0; index < children.size(); ++index) {
            const Node& child = *children[index];
            child.indexInParent = static_cast<int>(index);
            if (!child.dormant) {
                awake->nodes.push_back(&child);
            }
        }
        awake->valid = true;
    }
    return awake->nodes;
}

void Node::ForgetAwakeChildren() const {
    if (awake) {
        awake->valid = false;
    }
}

void Node::NoteChangeBeneath() {
    for (Node* at = this; at && !std::exchange(at->changedBeneath, true); at = at->parent) {
    }
}

bool Node::IsSwitching() {
    return switching > 0;
}

std::uint32_t Node::KindSwitchVersion() {
    return kindSwitchVersion;
}

void Node::NoteKindSwitched() {
    ++kindSwitchVersion;
}

// All flags first and the hooks afterwards, since a hook may look at the tree or change it. The list holds no
// handles: a window switches thousands of components at once, and a component destroyed by a hook on the way
// stays in memory until the frame ends, finished, so that its refresh does nothing.
void Node::RefreshActive() {
    // A refresh may switch other nodes, so each level of it takes a list of its own, kept for the next time.
    thread_local std::vector<std::vector<Component*>> spareLists;
    std::vector<Component*> affected;
    if (!spareLists.empty()) {
        affected = std::move(spareLists.back());
        spareLists.pop_back();
    }
    ++switching;
    UpdateActiveFlags(affected);
    Refresh(affected);
    --switching;
    affected.clear();
    spareLists.push_back(std::move(affected));
}

void Node::Refresh(const std::vector<Component*>& affected) {
    for (Component* component : affected) {
        component->Refresh();
    }
}

void Node::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active =
        activeSelf && !dormant && !destroyed && (parent ? parent->activeInHierarchy : !isTemplate);
    if (std::exchange(activeInHierarchy, active) == active) {
        return;
    }
    if (kinds != 0) {
        NoteKindSwitched();
    }
    // A long list's rows are mostly widgets, whose switch calls nothing: its walk then touches only nodes.
    quietComponents = quietComponents || ComponentsSwitchQuietly();
    if (!quietComponents) {
        for (const auto& component : components) {
            if (!component->SwitchesQuietly()) {
                affected.emplace_back(component.get());
            }
        }
    }
    // A dormant row stays off whatever its parent does, so a long list's switch looks only at its awake rows.
    if (awake) {
        for (const Node* child : AwakeChildren()) {
            children[static_cast<std::size_t>(child->indexInParent)]->UpdateActiveFlags(affected);
        }
        return;
    }
    for (const auto& child : children) {
        child->UpdateActiveFlags(affected);
    }
}

bool Node::ComponentsSwitchQuietly() const {
    return std::ranges::all_of(components, &Component::SwitchesQuietly);
}

Handle<Node> Node::Root() {
    return parent ? parent->Root() : this;
}

std::vector<std::shared_ptr<Node>>& Node::Siblings() const {
    return parent ? parent->children : SceneManager::RootStorage();
}

std::shared_ptr<Node> Node::Detach() {
    std::shared_ptr<Node> self = RefOf(this).Shared();
    std::erase(Siblings(), self);
    if (parent) {
        parent->ForgetAwakeChildren();
    }
    NoteChildChanged();
    NoteChangeAbove();
    if (parent) {
        parent->NoteChanged();
    }
    parent = nullptr;
    return self;
}

void Node::Attach(std::shared_ptr<Node> self, Node* newParent) {
    parent = newParent;
    Siblings().push_back(std::move(self));
    if (parent) {
        parent->ForgetAwakeChildren();
    }
    NoteChildChanged();
    NoteChangeAbove();
    NoteChanged();
    MarkMoved();
}

void Node::SetParent(Handle<Node> newParent, bool keepWorldTransform) {
    if (newParent.Get() == parent || destroyed) {
        return;
    }
    if (isTemplate || (newParent && newParent->IsChildOf(this))) {
        throw Error(Format("{0} cannot be moved there", Path()));
    }
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    sceneId = Root()->sceneId;
    dormant = false;
    Attach(Detach(), newParent.Get());
    if (keepWorldTransform) {
        const Vec3 keptScale = parent ? scale / parent->WorldScale() : scale;
        SetLocalScale(IsFinite(keptScale) ? keptScale : localScale);
        SetPosition(position);
        SetRotation(rotation);
    }
    const List<Handle<Component>> movedComponents = GetAllInChildren<Component>();
    RefreshActive();
    for (const Handle<Component>& component : movedComponents) {
        if (component) {
            component->Call(&Component::OnParentChanged);
        }
    }
}

bool Node::IsChildOf(Handle<Node> ancestor) const {
    return ancestor.Get() == this || (parent && parent->IsChildOf(std::move(ancestor)));
}

Handle<Node> Node::Child(int index) const {
    return const_cast<Node*>(&ChildAt(index));
}

const Node& Node::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) {
        ThrowOutOfRange(index, children.size());
    }
    return *children[index];
}

List<Handle<Node>> Node::Children() const {
    List<Handle<Node>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) {
        handles.push_back(child.get());
    }
    return handles;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const std::shared_ptr<Node> self = RefOf(this).Shared();
    if (index == SiblingIndex() || std::erase(siblings, self) == 0) {
        return;
    }
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), self);
    if (parent) {
        parent->ForgetAwakeChildren();
    }
    NoteChildChanged();
    NoteChangeAbove();
    // Telling each component below costs thousands of calls in a big window; the parents stay the same.
    ++siblingOrderVersion;
}

std::uint32_t Node::SiblingOrderVersion() {
    return siblingOrderVersion;
}

Handle<Node> Node::Find(std::string_view path) const {
    return const_cast<Node*>(FindBelow(*this, path));
}

Handle<Node> Node::FindByName(std::string_view wanted) const {
    Handle<Node> found = name == wanted ? const_cast<Node*>(this) : nullptr;
    for (std::size_t index = 0; !found && index < children.size(); ++index) {
        found = children[index]->FindByName(wanted);
    }
    return found;
}

Component& Node::Add(const ComponentType& type) {
    const std::shared_ptr<Component> component = type.create();
    component->type = &type;
    component->node = this;
    components.push_back(component);
    quietComponents = false;
    NoteChanged();
    kinds |= type.kinds;
    NoteChangeBeneath();
    component->Call(&Component::OnAttach);
    component->Refresh();
    component->NoteSwitch(false);
    return *component;
}

void Node::Remove(Component& component) {
    const std::shared_ptr<Component> removed = RefOf(&component).Shared();
    removed->Finish();
    removed->EndLifetime();
    std::erase(components, removed);
    NoteChangeBeneath();
    NoteChanged();
    kinds = 0;
    for (const auto& component : components) {
        kinds |= component->type->kinds;
    }
}

}  // namespace wm
