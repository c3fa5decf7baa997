#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "engine/script/native_object.h"

namespace wm {

class ScriptRef;
class ScriptValue;
struct HeldFunction;
struct NewTable;

using ScriptArgs = std::span<const ScriptValue>;
using NativeFunction = std::function<ScriptValue(ScriptArgs)>;
using ScriptEntries = std::vector<std::pair<ScriptValue, ScriptValue>>;

/// How a `T` crosses to scripts and back; see script_conversions.h.
template <class T>
struct ScriptConversion;

/// Anything that passes between compiled code and scripts. It is made from almost any value
/// (docs/scripting.md has the table), which needs no interpreter. Main thread only.
class ScriptValue {
public:
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec3, NativeObject,
                              Ref<HeldFunction>, Ref<NewTable>, Ref<ScriptRef>>;

    ScriptValue();
    ScriptValue(std::nullptr_t);
    ScriptValue(const char* text);
    ScriptValue(const ScriptValue& other);
    ScriptValue& operator=(const ScriptValue& other);
    ~ScriptValue();

    template <class T>
        requires(!std::is_array_v<T>)
    ScriptValue(const T& value) : ScriptValue(ScriptConversion<T>::ToScript(value)) {}

    /// Starts the task, and is its handle.
    ScriptValue(Task&& task);

    static ScriptValue FromData(Data data);
    static ScriptValue FromFunction(NativeFunction function);

    /// These become new tables.
    static ScriptValue FromEntries(ScriptEntries entries);
    static ScriptValue FromElements(ScriptArgs elements);

    const Data& GetData() const { return data; }
    bool IsNil() const { return data.index() == 0; }
    bool IsTable() const;
    bool IsFunction() const;

    /// Whether this is a function written in script that takes so many parameters.
    bool IsScriptFunction(int parameterCount) const;

    /// Nil gives the zero value; a value that is no `T` throws.
    template <class T>
    T As() const {
        return ScriptConversion<T>::FromScript(*this);
    }

    /// The compiled object, or a script object's adaptor. Empty when there is none that is a `T`.
    template <class T>
    Ref<T> Find() const {
        return Ref<T>(std::static_pointer_cast<T>(FindObject(typeid(T))));
    }

    /// A member, inherited ones too. Nil for anything but a table.
    ScriptValue Get(const ScriptValue& key) const;

    /// The same for a name, which it does not copy: for what is asked every frame or so.
    ScriptValue Field(std::string_view name) const;
    void Set(const ScriptValue& key, const ScriptValue& value) const;

    /// Gives the first result. An error in the script is thrown as an `Error`, with its traceback.
    ScriptValue Apply(ScriptArgs args) const;

    template <class... Args>
    ScriptValue operator()(const Args&... args) const {
        return Apply(std::initializer_list<ScriptValue>{args...});
    }

    // What the conversions are made of.
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    double AsNumber() const;
    std::string_view AsText() const;
    Vec3 AsVector() const;
    std::vector<ScriptValue> Elements() const;
    ScriptEntries Entries() const;
    std::shared_ptr<void> FindObject(const std::type_info& target) const;

    /// Null for nil and for an object that has died; anything else that is no `target` throws.
    std::shared_ptr<void> AsObject(const std::type_info& target) const;

    /// The same for a receiver that will not own it, so an adaptor is then kept for good.
    void* AsBorrowedObject(const std::type_info& target) const;

    [[noreturn]] void ThrowMismatch(std::string_view expected) const;

private:
    Data data;
};

/// Nil beyond the end.
const ScriptValue& ArgumentAt(ScriptArgs args, std::size_t index);

}  // namespace wm

#include "engine/script/script_conversions.h"
