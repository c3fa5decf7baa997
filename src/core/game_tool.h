#pragma once

#include <utility>

#include "engine/base/callback.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace wm {

class GameTool {
public:
    /// Comparisons with a tolerance of 0.01.
    static bool FloatEquare(float a, float b);
    static bool FloatLarge(float a, float b);
    static bool FloatLargeAndEquare(float a, float b) { return FloatEquare(a, b) || FloatLarge(a, b); }
    static bool FloatLess(float a, float b) { return FloatLarge(b, a); }
    static bool FloatLessAndEquare(float a, float b) { return FloatLargeAndEquare(b, a); }

    /// Halves go away from zero.
    static double RoundToHundredths(double value);
    static Vec3 GetVector3(Vec3 vector);

    /// Sets the world position, rounded to hundredths.
    static void SetTransformPosition(Handle<Node> node, Vec3 position);

    /// A copy of `original` at the parent's origin and on its layer; without a parent, just a copy.
    static Handle<Node> AddChild(Handle<Node> parent, Handle<Node> original);

    /// Makes the node's whole tree survive scene loads.
    static void DontDestroyChildOnLoad(Handle<Node> node);

    static void SetLayerRecursively(Handle<Node> node, int layer) { node->SetLayerRecursively(layer); }

    /// With `inChildren`, of the active nodes only.
    template <class T>
    static List<Handle<T>> GetComponents(Handle<Node> node, bool inChildren) {
        return inChildren ? node->GetAllInChildren<T>(false) : node->GetAll<T>();
    }

    /// Red while fewer are owned than needed, else white.
    static Color GetNeedCountLabelColor(std::int64_t needed, std::int64_t owned);

    /// Throws on an empty list.
    static int GetListValueByRandom(const List<int>& values);

    template <class T>
    static List<T>& Swap(List<T>& list, int a, int b) {
        std::swap(list[a], list[b]);
        return list;
    }

    static bool IsLogFight() { return false; }

    /// Rolls a shown number to `target` in about `duration` squared seconds. Calls neither action when there
    /// is nothing to roll.
    static Task NumberChangeInterval(int start, int target, float duration, Action<int> onValue,
                                     Action<> onFinish = {});

    /// Adds `amount` to a shown number by `largestStep` at a time, stopping at `cap`.
    static Task NumberChangeInterval(int cap, int start, int amount, int largestStep, Action<int> onValue,
                                     Action<> onFinish = {});
};

}  // namespace wm
