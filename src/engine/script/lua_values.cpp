/*
 * Carries values both ways between `ScriptValue` and the Lua stack, and gives native objects their
 * behaviour in scripts. `Push` leaves one Lua value for the alternative that is held, and `Read`
 * takes one without popping it. Native objects and functions travel in userdata boxes, which a
 * registry table finds again by address. Metamethods and boxed functions go through `CallNative`,
 * which reads the arguments, runs the C++ function and turns its exceptions into Lua errors.
 * `OpenValues` must have prepared the state before objects or native functions are pushed.
 */
#include <new>

#include "engine/base/format.h"
#include "engine/script/lua_internal.h"
#include "engine/script/script_adaptor.h"

namespace wm {

ScriptRef::ScriptRef(lua_State* state, int index)
    : type(lua_type(state, index)), address(lua_topointer(state, index)) {
    // `luaL_ref` pops what it stores, so it gets a copy and the caller's stack keeps its height.
    lua_pushvalue(state, index);
    slot = luaL_ref(state, LUA_REGISTRYINDEX);
}

ScriptRef::~ScriptRef() {
    // Dropping a reference takes a slot of the stack.
    if (lua_checkstack(Lua::State(), 2)) {
        // The main state is used because the coroutine that made the reference may be gone by now.
        // A destructor must not throw, so without stack room the slot simply stays taken.
        luaL_unref(Lua::State(), LUA_REGISTRYINDEX, slot);
    }
}

namespace Lua {
namespace {

constexpr char kObjectMetatable[] = "object";
constexpr char kFunctionMetatable[] = "function holder";
constexpr int kWorkingSlots = 8;

// A weak table from address to value, so that one object or function is always the same value in scripts.
constexpr char kKnownValues[] = "known values";

// `lua_checkstack` reports failure by its result, so a full stack becomes a C++ exception here.
// Nested pushes each reserve again for themselves.
void Reserve(lua_State* state) {
    if (!lua_checkstack(state, kWorkingSlots)) {
        throw Error("The script stack is full");
    }
}

template <class T>
void PushBoxed(lua_State* state, const T& value, const char* metatable) {
    // The value is built before the metatable is set, so the finaliser never meets raw memory.
    new (lua_newuserdatauv(state, sizeof(T), 0)) T(value);
    luaL_setmetatable(state, metatable);
}

template <class T>
int DestroyBoxed(lua_State* state) {
    static_cast<T*>(lua_touserdata(state, 1))->~T();
    // Another finaliser may still reach the box.
    lua_pushnil(state);
    // Without its metatable the box no longer passes `luaL_testudata`, so `ObjectAt` gives null
    // and `CallBoxedFunction` returns nothing instead of touching the destroyed value.
    lua_setmetatable(state, 1);
    return 0;
}

NativeObject* ObjectAt(lua_State* state, int index) {
    return static_cast<NativeObject*>(luaL_testudata(state, index, kObjectMetatable));
}

/// Lua's own errors are no `std::exception`, and pass.
int CallNative(lua_State* state, const NativeFunction& function) {
    try {
        std::vector<ScriptValue> args;
        const int count = lua_gettop(state);
        args.reserve(count);
        for (int index = 1; index <= count; ++index) {
            args.push_back(Read(state, index));
        }
        Push(state, function(args));
        return 1;
    } catch (const std::exception& error) {
        luaL_where(state, 1);
        lua_pushstring(state, error.what());
    }
    // Joins position and message, as in "a.lua:12: The script stack is full". `lua_error` does not
    // return and may jump past destructors, so it is called only after the arguments and the
    // exception are gone.
    lua_concat(state, 2);
    return lua_error(state);
}

int CallBoxedFunction(lua_State* state) {
    // The closure's only upvalue is the box that holds the function.
    const void* box = luaL_testudata(state, lua_upvalueindex(1), kFunctionMetatable);
    return box ? CallNative(state, (*static_cast<const Ref<HeldFunction>*>(box))->function) : 0;
}

template <ScriptValue (*Function)(ScriptArgs)>
int Metamethod(lua_State* state) {
    return CallNative(state, Function);
}

const NativeObject& LivingObject(ScriptArgs args) {
    // Lua passes the object as the first argument of these metamethods. If it is something else,
    // `std::get` throws, and `CallNative` reports that to the script.
    const auto& object = std::get<NativeObject>(args[0].GetData());
    if (!object.IsAlive()) {
        throw Error(Format("The {0} has been destroyed", TypeName(object.Type())));
    }
    return object;
}

// A key that is no string, such as 3 in `object[3]`, gives an empty name. The catch-all handlers
// still see the real key, since they receive all the arguments.
std::string_view MemberName(const ScriptValue& key) {
    const auto* name = std::get_if<std::string>(&key.GetData());
    return name ? std::string_view(*name) : std::string_view();
}

ScriptValue GetMember(ScriptArgs args) {
    const std::string_view name = MemberName(args[1]);
    const NativeFunction* getAny = nullptr;
    for (const ScriptClassInfo* info : ScriptClassInfo::AllOf(LivingObject(args))) {
        if (const auto function = info->functions.find(name); function != info->functions.end()) {
            return function->second;
        }
        if (const auto getter = info->getters.find(name); getter != info->getters.end()) {
            return getter->second(args);
        }
        // The catch-all is only remembered while the search goes on, so a named function or getter
        // of a later class wins over it. Of several, the last one found serves.
        getAny = info->getAny ? &info->getAny : getAny;
    }
    return getAny ? (*getAny)(args) : ScriptValue();
}

ScriptValue SetMember(ScriptArgs args) {
    const NativeObject& object = LivingObject(args);
    const std::string_view name = MemberName(args[1]);
    for (const ScriptClassInfo* info : ScriptClassInfo::AllOf(object)) {
        if (const auto setter = info->setters.find(name); setter != info->setters.end()) {
            // The arguments are object, key and value. The setter is already chosen by the key, so
            // it gets just the object and the value.
            return setter->second(std::array{args[0], args[2]});
        }
        // Unlike in `GetMember`, a catch-all ends the search at once, and later classes are not
        // asked.
        if (info->setAny) {
            return info->setAny(args);
        }
    }
    throw Error(Format("{0} has no field {1} to set", TypeName(object.Type()), name));
}

ScriptValue LengthOf(ScriptArgs args) {
    for (const ScriptClassInfo* info : ScriptClassInfo::AllOf(LivingObject(args))) {
        if (info->length) {
            return info->length(args);
        }
    }
    args[0].ThrowMismatch("a list");
}

// Skips the check for a living object, so a script can still print one that has been destroyed.
ScriptValue TextOf(ScriptArgs args) {
    return TypeName(std::get<NativeObject>(args[0].GetData()).Type());
}

// Leaves exactly one value on the stack, which is nil for an unknown address.
void PushKnown(lua_State* state, const void* address) {
    lua_getfield(state, LUA_REGISTRYINDEX, kKnownValues);
    lua_rawgetp(state, -1, address);
    lua_remove(state, -2);
}

// Leaves the stack as it was, with the remembered value still on top.
void RememberTop(lua_State* state, const void* address) {
    lua_getfield(state, LUA_REGISTRYINDEX, kKnownValues);
    lua_pushvalue(state, -2);
    lua_rawsetp(state, -2, address);
    lua_pop(state, 1);
}

struct Pusher {
    void operator()(std::monostate) const { lua_pushnil(state); }
    void operator()(bool flag) const { lua_pushboolean(state, flag); }
    void operator()(std::int64_t number) const { lua_pushinteger(state, number); }
    void operator()(double number) const { lua_pushnumber(state, number); }
    void operator()(const std::string& text) const { lua_pushlstring(state, text.data(), text.size()); }
    void operator()(const Ref<ScriptRef>& reference) const { reference->Push(state); }
    void operator()(const Vec3& vector) const { Push(state, Helper("Vec3")(vector.x, vector.y, vector.z)); }

    void operator()(const Ref<NewTable>& table) const {
        lua_newtable(state);
        for (const auto& [key, value] : table->entries) {
            // Lua raises an error for a nil key, so such an entry is skipped. A nil value is
            // harmless and just leaves its key absent.
            if (!key.IsNil()) {
                Push(state, key);
                Push(state, value);
                lua_rawset(state, -3);
            }
        }
    }

    void operator()(const Ref<HeldFunction>& function) const {
        // Pushing the same held function twice gives the same closure, so scripts can compare it
        // or use it as a table key.
        PushKnown(state, function.Get());
        if (!lua_isfunction(state, -1)) {
            lua_pop(state, 1);
            PushBoxed(state, function, kFunctionMetatable);
            lua_pushcclosure(state, CallBoxedFunction, 1);
            RememberTop(state, function.Get());
        }
    }

    void operator()(const NativeObject& object) const {
        // A dead object reaches scripts as nil, though a box pushed while it was alive stays in
        // their hands. An adaptor is replaced by its script object, so scripts meet that and not
        // the native wrapper.
        if (!object.IsAlive()) {
            lua_pushnil(state);
        } else if (const auto adaptor = object.Cast(typeid(ScriptAdaptor))) {
            Push(state, static_cast<ScriptAdaptor*>(adaptor.get())->ScriptObject());
        } else {
            PushObject(object);
        }
    }

    // An address can be used again after an object's death, so a known box counts only if it is
    // alive and equal to the object. When the object is shared, the known box takes over that
    // reference, so the script's value is the same one as before but holds the share.
    void PushObject(const NativeObject& object) const {
        PushKnown(state, object.Address());
        NativeObject* known = ObjectAt(state, -1);
        if (!known || !known->IsAlive() || *known != object) {
            lua_pop(state, 1);
            PushBoxed(state, object, kObjectMetatable);
            RememberTop(state, object.Address());
        } else if (object.IsShared()) {
            *known = object;
        }
    }

    lua_State* state;
};

void NewMetatable(lua_State* state, const char* name, const luaL_Reg* metamethods) {
    luaL_newmetatable(state, name);
    luaL_setfuncs(state, metamethods, 0);
    // Hidden, so that no script can call a finaliser.
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
    lua_pop(state, 1);
}

}  // namespace

StackGuard::StackGuard(lua_State* state) : state(state), top(lua_gettop(state)) {
    // The height is recorded before this can throw, and nothing has been pushed yet, so a failure
    // leaves the stack unchanged.
    Reserve(state);
}

void OpenValues(lua_State* state) {
    const luaL_Reg object[] = {{"__index", Metamethod<GetMember>},   {"__newindex", Metamethod<SetMember>},
                               {"__len", Metamethod<LengthOf>},      {"__tostring", Metamethod<TextOf>},
                               {"__gc", DestroyBoxed<NativeObject>}, {}};
    const luaL_Reg function[] = {{"__gc", DestroyBoxed<Ref<HeldFunction>>}, {}};
    NewMetatable(state, kObjectMetatable, object);
    NewMetatable(state, kFunctionMetatable, function);

    lua_newtable(state);
    // Weak values let the collector remove an entry once no script holds the value. With strong
    // ones, every object ever pushed would stay in the table.
    Push(state, ScriptValue::FromEntries({{"__mode", "v"}}));
    lua_setmetatable(state, -2);
    lua_setfield(state, LUA_REGISTRYINDEX, kKnownValues);
}

void Push(lua_State* state, const ScriptValue& value) {
    Reserve(state);
    std::visit(Pusher{state}, value.GetData());
}

ScriptValue Read(lua_State* state, int index) {
    Reserve(state);
    switch (lua_type(state, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER:
            // Lua's two kinds of number stay apart: 3 arrives as an integer and 3.0 as a double.
            return lua_isinteger(state, index) ? ScriptValue(lua_tointeger(state, index))
                                               : ScriptValue(lua_tonumber(state, index));
        case LUA_TSTRING:
            // The length comes from Lua, so zero bytes inside the text do not cut it short.
            // Numbers were handled above, because `lua_tostring` would convert them in place on
            // the stack.
            return std::string_view(lua_tostring(state, index), lua_rawlen(state, index));
        case LUA_TUSERDATA: {
            const NativeObject* object = ObjectAt(state, index);
            // Userdata of another library, or a box already finalised, reads as nil.
            return object ? ScriptValue::FromData(*object) : ScriptValue();
        }
        default:
            // Tables, functions and coroutines are not copied but held by reference, so changes a
            // script makes later remain visible through the value.
            return ScriptValue::FromData(MakeRef<ScriptRef>(state, index));
    }
}

}  // namespace Lua
}  // namespace wm
