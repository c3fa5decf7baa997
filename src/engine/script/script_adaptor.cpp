/*
 * Finds or makes the compiled object that stands in for a script object. `Obtain` first searches
 * the links by table address and then the registered kinds, and `Attach` ties a new adaptor to its
 * table. A link only watches its adaptor, while the adaptor holds the script object, so the
 * destructor can still find its link by address.
 */
#include "engine/script/script_adaptor.h"

#include <set>
#include <unordered_map>

#include "engine/script/lua_internal.h"
#include "engine/script/script.h"

namespace wm {
namespace {

struct Link {
    // Kept apart from the address in `object`, which is that of the whole object and not of its
    // `ScriptAdaptor` part.
    const ScriptAdaptor* adaptor;
    NativeObject object;
};

/// By the address of the script object's table.
std::unordered_multimap<const void*, Link>& Links() {
    static auto& links = *new std::unordered_multimap<const void*, Link>;
    return links;
}

auto LinksOf(const ScriptValue& scriptObject) {
    return Links().equal_range(std::get<Ref<ScriptRef>>(scriptObject.GetData())->Address());
}

}  // namespace

std::shared_ptr<void> ScriptAdaptor::Obtain(const ScriptValue& scriptObject, const std::type_info& target) {
    for (auto [link, end] = LinksOf(scriptObject); link != end; ++link) {
        if (const auto part = link->second.object.Cast(target)) {
            return part;
        }
    }
    for (const Kind& kind : Kinds()) {
        if ((*kind.base == target || *kind.adaptor == target) && Script::IsA(scriptObject, kind.baseTable)) {
            const Ref<ScriptAdaptor> adaptor = kind.create();
            adaptor->Attach(scriptObject);
            if (kind.lifetime == Lifetime::ForGood) {
                KeepForGood(adaptor.Shared());
            }
            return NativeObject(adaptor.Get(), adaptor.Shared()).Cast(target);
        }
    }
    return nullptr;
}

void ScriptAdaptor::KeepForGood(std::shared_ptr<void> adaptor) {
    // Ordered by owner, so pointers to different parts of one adaptor count once.
    static auto& kept = *new std::set<std::shared_ptr<void>, std::owner_less<>>;
    kept.insert(std::move(adaptor));
}

ScriptAdaptor::~ScriptAdaptor() {
    if (scriptObject.IsNil()) {
        return;
    }
    const auto [first, end] = LinksOf(scriptObject);
    Links().erase(std::find_if(first, end, [this](const auto& link) { return link.second.adaptor == this; }));
}

void ScriptAdaptor::Attach(const ScriptValue& object) {
    const void* address = std::get<Ref<ScriptRef>>(object.GetData())->Address();
    // The adaptor must be fully constructed by now, as `typeid` and `dynamic_cast` see only the
    // part built so far.
    Links().emplace(address, Link{this, NativeObject(this, nullptr)});
    scriptObject = object;
}

std::vector<ScriptAdaptor::Kind>& ScriptAdaptor::Kinds() {
    static auto& kinds = *new std::vector<Kind>;
    return kinds;
}

void ScriptAdaptor::AddKind(Kind kind) {
    Kinds().push_back(std::move(kind));
}

}  // namespace wm
