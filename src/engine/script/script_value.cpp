/*
 * Carries values between compiled code and scripts, and reads them back as checked C++ types.
 * Plain data sits in the variant itself, while script tables and functions are references into the
 * interpreter. Reads, writes and calls on those go through `Lua::ProtectedCall`, so that an error
 * raised by a metamethod comes back as an exception. The `As` readers share one pattern: the
 * wanted type passes, nil gives a zero or empty result, and the rest ends in `ThrowMismatch`.
 */
#include "engine/script/script_value.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/component.h"
#include "engine/script/lua_internal.h"
#include "engine/script/script_adaptor.h"

namespace wm {
namespace {

// Beyond this a floating-point number may have lost digits, so it is no id.
constexpr double kLargestExactNumber = 9007199254740991.0;

// `LUA_TNONE` stands for whatever is not held by a script reference. A `NewTable` falls under it
// too, so a value fresh from `FromEntries` does not yet count as a table and `Get` on it gives
// nil.
int ReferredType(const ScriptValue::Data& data) {
    const auto* reference = std::get_if<Ref<ScriptRef>>(&data);
    return reference ? (*reference)->Type() : LUA_TNONE;
}

// Expects the table at 1 and the key at 2. `lua_gettable` honours `__index`, which is how
// inherited members are found, and which may run script that raises an error.
int GetFromTable(lua_State* state) {
    lua_gettable(state, 1);
    return 1;
}

int SetInTable(lua_State* state) {
    lua_settable(state, 1);
    return 0;
}

// `lua_len` honours `__len`, so this can also measure a userdata that defines it.
int MeasureLength(lua_State* state) {
    lua_len(state, 1);
    return 1;
}

ScriptValue CallProtected(lua_CFunction function, std::initializer_list<ScriptValue> args) {
    return Lua::ProtectedCall([function](lua_State* state) { lua_pushcfunction(state, function); }, args);
}

// Shows a number by its value and other script values by type name alone, so 2.5 reads "2.5" but a
// text reads "string". The result is copied into a `std::string` before the guard goes, as Lua
// owns the characters.
std::string Describe(const ScriptValue& value) {
    if (const auto* object = std::get_if<NativeObject>(&value.GetData())) {
        return (object->IsAlive() ? "" : "a destroyed ") + TypeName(object->Type());
    }
    lua_State* state = Lua::State();
    const Lua::StackGuard guard(state);
    Lua::Push(state, value);
    return lua_type(state, -1) == LUA_TNUMBER ? lua_tostring(state, -1) : luaL_typename(state, -1);
}

}  // namespace

ScriptValue::ScriptValue() = default;
ScriptValue::ScriptValue(std::nullptr_t) {}
ScriptValue::ScriptValue(const char* text) : data(std::string(text)) {}
ScriptValue::ScriptValue(const ScriptValue& other) = default;
ScriptValue& ScriptValue::operator=(const ScriptValue& other) = default;
ScriptValue::~ScriptValue() = default;
ScriptValue::ScriptValue(Task&& task) : ScriptValue(StartTask(std::move(task))) {}

ScriptValue ScriptValue::FromData(Data data) {
    ScriptValue value;
    value.data = std::move(data);
    return value;
}

ScriptValue ScriptValue::FromFunction(NativeFunction function) {
    return FromData(MakeRef<HeldFunction>(HeldFunction{std::move(function)}));
}

ScriptValue ScriptValue::FromEntries(ScriptEntries entries) {
    return FromData(MakeRef<NewTable>(NewTable{std::move(entries)}));
}

ScriptValue ScriptValue::FromElements(ScriptArgs elements) {
    ScriptEntries entries;
    entries.reserve(elements.size());
    for (const ScriptValue& element : elements) {
        // The key is worked out before the entry is added, so keys run 1, 2, 3 as script lists do.
        entries.emplace_back(entries.size() + 1, element);
    }
    return FromEntries(std::move(entries));
}

bool ScriptValue::IsTable() const {
    return ReferredType(data) == LUA_TTABLE;
}

// A compiled function counts as well, though it is held natively and not by a script reference.
bool ScriptValue::IsFunction() const {
    return ReferredType(data) == LUA_TFUNCTION || std::holds_alternative<Ref<HeldFunction>>(data);
}

bool ScriptValue::IsScriptFunction(int parameterCount) const {
    if (ReferredType(data) != LUA_TFUNCTION) {
        return false;
    }
    lua_State* state = Lua::State();
    const Lua::StackGuard guard(state);
    Lua::Push(state, *this);
    if (lua_iscfunction(state, -1)) {
        return false;
    }
    lua_Debug function;
    // The ">" makes `lua_getinfo` take the function from the top of the stack, and "u" fills in
    // the parameter fields.
    lua_getinfo(state, ">u", &function);
    // A vararg function fits if its named parameters do not exceed the count: `function(a, ...)`
    // fits 1 or more, `function(a)` just 1. The hidden `self` of a method declared with a colon is
    // counted.
    return function.isvararg ? function.nparams <= parameterCount : function.nparams == parameterCount;
}

ScriptValue ScriptValue::Get(const ScriptValue& key) const {
    return IsTable() ? CallProtected(GetFromTable, {*this, key}) : ScriptValue();
}

ScriptValue ScriptValue::Field(std::string_view name) const {
    if (!IsTable()) {
        return {};
    }
    // Held by one pointer, which a stored callback keeps without allocating.
    const std::pair<const ScriptValue*, std::string_view> lookup(this, name);
    // The callback pushes the function and both arguments itself, hence the 2. Capturing `lookup`
    // by reference is enough, since the call gives its result before this method returns.
    return Lua::ProtectedCall(
        [&lookup](lua_State* state) {
            lua_pushcfunction(state, GetFromTable);
            Lua::Push(state, *lookup.first);
            lua_pushlstring(state, lookup.second.data(), lookup.second.size());
        },
        2);
}

// There is no table check as in `Get`: another kind of value may accept the write through
// `__newindex`, and otherwise Lua raises an error.
void ScriptValue::Set(const ScriptValue& key, const ScriptValue& value) const {
    CallProtected(SetInTable, {*this, key, value});
}

ScriptValue ScriptValue::Apply(ScriptArgs args) const {
    return Lua::ProtectedCall([this](lua_State* state) { Lua::Push(state, *this); }, args);
}

// Stricter than a condition in script: 0 or a text throws rather than counting as true.
bool ScriptValue::AsBool() const {
    const bool* flag = std::get_if<bool>(&data);
    if (!flag && !IsNil()) {
        ThrowMismatch("true or false");
    }
    return flag && *flag;
}

// A floating-point number passes if it is whole and exact, so 3.0 gives 3 while 3.5 and NaN throw.
// The size test comes before the cast, which would be undefined for a number out of range. Nil
// becomes 0 and must still lie in the range: with limits 1 to 10 it throws.
std::int64_t ScriptValue::AsInteger(std::int64_t lowest, std::int64_t highest) const {
    std::int64_t integer = 0;
    const double* number = std::get_if<double>(&data);
    if (const auto* exact = std::get_if<std::int64_t>(&data)) {
        integer = *exact;
    } else if (number && std::abs(*number) <= kLargestExactNumber && std::trunc(*number) == *number) {
        integer = static_cast<std::int64_t>(*number);
    } else if (!IsNil()) {
        ThrowMismatch("an integer");
    }
    if (integer < lowest || integer > highest) {
        ThrowMismatch(Format("an integer from {0} to {1}", lowest, highest));
    }
    return integer;
}

double ScriptValue::AsNumber() const {
    if (const auto* integer = std::get_if<std::int64_t>(&data)) {
        return static_cast<double>(*integer);
    }
    const double* number = std::get_if<double>(&data);
    if (!number && !IsNil()) {
        ThrowMismatch("a number");
    }
    return number ? *number : 0;
}

// The view points into this value's own string, so it must not outlive the value or a change to
// it.
std::string_view ScriptValue::AsText() const {
    const auto* text = std::get_if<std::string>(&data);
    if (!text && !IsNil()) {
        ThrowMismatch("a text");
    }
    return text ? std::string_view(*text) : std::string_view();
}

Vec3 ScriptValue::AsVector() const {
    if (const auto* vector = std::get_if<Vec3>(&data)) {
        return *vector;
    }
    if (!IsTable() && !IsNil()) {
        ThrowMismatch("a vector");
    }
    // Serves nil as well as tables, because `Get` on nil gives nil: nil becomes the zero vector,
    // and a table with just `x` has 0 for the others.
    return {Get("x").As<float>(), Get("y").As<float>(), Get("z").As<float>()};
}

// Native objects are let through because length and indexing go by metamethods, which a compiled
// list can supply. Each element costs a protected call.
std::vector<ScriptValue> ScriptValue::Elements() const {
    if (!IsNil() && !IsTable() && !std::holds_alternative<NativeObject>(data)) {
        ThrowMismatch("a list");
    }
    std::vector<ScriptValue> elements;
    const int count = IsNil() ? 0 : CallProtected(MeasureLength, {*this}).As<int>();
    for (int index = 1; index <= count; ++index) {
        elements.push_back(CallProtected(GetFromTable, {*this, index}));
    }
    return elements;
}

ScriptEntries ScriptValue::Entries() const {
    if (IsNil()) {
        return {};
    }
    if (!IsTable()) {
        ThrowMismatch("a table");
    }
    lua_State* state = Lua::State();
    const Lua::StackGuard guard(state);
    Lua::Push(state, *this);
    ScriptEntries entries;
    // `lua_next` replaces the key on top with the next key and its value. Popping the value alone
    // leaves the key there to go on from. The walk is raw, so inherited members are left out, and
    // the order is unspecified.
    for (lua_pushnil(state); lua_next(state, -2) != 0; lua_pop(state, 1)) {
        entries.emplace_back(Lua::Read(state, -2), Lua::Read(state, -1));
    }
    return entries;
}

std::shared_ptr<void> ScriptValue::FindObject(const std::type_info& target) const {
    if (const auto* object = std::get_if<NativeObject>(&data)) {
        return object->Cast(target);
    }
    return IsTable() ? ScriptAdaptor::Obtain(*this, target) : nullptr;
}

std::shared_ptr<void> ScriptValue::AsObject(const std::type_info& target) const {
    const auto found = FindObject(target);
    const auto* object = std::get_if<NativeObject>(&data);
    // A destroyed object counts as absent and gives null, but a live one of the wrong type throws.
    const bool isAbsent = IsNil() || (object && !object->IsAlive());
    if (!found && !isAbsent) {
        ThrowMismatch(TypeName(target));
    }
    return found;
}

// The shared pointer held here ends with the call, so an adaptor made for a table could die before
// the receiver uses the raw pointer. Keeping it prevents that. Native objects are not tables and
// skip the step.
void* ScriptValue::AsBorrowedObject(const std::type_info& target) const {
    const auto object = AsObject(target);
    // A component's adaptor belongs to its node.
    if (IsTable() && !FindObject(typeid(Component))) {
        ScriptAdaptor::KeepForGood(object);
    }
    return object.get();
}

void ScriptValue::ThrowMismatch(std::string_view expected) const {
    throw Error(Format("Expected {0} of a script, but got {1}", expected, Describe(*this)));
}

const ScriptValue& ArgumentAt(ScriptArgs args, std::size_t index) {
    // Static, so that the reference given for a missing argument stays valid after the return.
    static const ScriptValue kNil;
    return index < args.size() ? args[index] : kNil;
}

ScriptValue ScriptConversion<Color>::ToScript(const Color& color) {
    return ScriptValue::FromEntries({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

// Unlike the `As` readers, this throws on nil. Missing red, green or blue counts as 0 but missing
// alpha as 1, so `{r = 1}` is opaque red.
Color ScriptConversion<Color>::FromScript(const ScriptValue& value) {
    if (!value.IsTable()) {
        value.ThrowMismatch("a colour");
    }
    return {value.Get("r").As<float>(), value.Get("g").As<float>(), value.Get("b").As<float>(),
            value.Get("a").As<std::optional<float>>().value_or(1)};
}

}  // namespace wm
