#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/task.h"

namespace wm {

class Node;
class Prefab;

enum class LoadSceneMode : int { Single, Additive };

/// The state of a scene that loads over several frames.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;

    /// Set with `isDone` when the scene is missing or malformed. The loaded scenes are then untouched.
    bool failed = false;

    /// While this is false, the load waits at a progress of 0.9.
    bool allowSceneActivation = true;
};

/// A scene is a prefab whose root's children become roots.
class SceneManager {
public:
    /// Sets who finds a scene by its name; it answers empty for an unknown one.
    static void SetSceneFinder(Callback<Ref<Prefab>(const std::string& name)> finder);

    /// Loads at once. A single load first destroys every root that is not kept across scenes. Logs an error
    /// and returns false when the scene cannot be found.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Ref<SceneLoad> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(std::string_view name);
    static bool IsLoaded(std::string_view name);

    /// The scene that new roots join.
    static std::string ActiveSceneName();

    /// The roots of every scene and those kept across scenes, in order of creation.
    static List<Handle<Node>> Roots();
    static List<Handle<Node>> Roots(std::string_view sceneName);

    /// Raised with the scene's name, after its nodes have woken.
    static Event<std::string, LoadSceneMode>& OnSceneLoaded();

private:
    friend class Node;

    static constexpr int kKeptSceneId = -1;

    static std::vector<std::shared_ptr<Node>>& RootStorage();
    static int ActiveSceneId();
    static void Activate(const std::string& name, const Prefab& scene, LoadSceneMode mode);
    static Task LoadInSteps(std::string name, LoadSceneMode mode, Ref<SceneLoad> load);
};

}  // namespace wm
