#include "engine/scene/scene_manager.h"

#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/io/asset_ahead.h"
#include "engine/platform/heap.h"
#include "engine/render/pixel_buffers.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"

namespace wm {
namespace {

constexpr float kProgressFound = 0.5F;
constexpr float kProgressReady = 0.9F;

struct Scenes {
    Callback<Ref<Prefab>(const std::string&)> finder;
    Event<std::string, LoadSceneMode> loaded;
    std::vector<std::shared_ptr<Node>> roots;
    OrderedMap<int, std::string> names;
    int activeId = 0;
    int lastId = 0;
};

Scenes& TheScenes() {
    static Scenes& scenes = *new Scenes;
    return scenes;
}

std::optional<int> IdOf(std::string_view name) {
    for (const auto& [id, loadedName] : TheScenes().names) {
        if (EqualsIgnoreCase(loadedName, name)) {
            return id;
        }
    }
    return std::nullopt;
}

Ref<Prefab> FindScene(const std::string& name) {
    Ref<Prefab> scene;
    if (Guard("Scene " + name, [&] { scene = TheScenes().finder(name); }) && !scene) {
        Log::Error("Scene {0} could not be loaded", name);
    }
    return scene;
}

void DestroyAll(const List<Handle<Node>>& roots) {
    for (const Handle<Node>& root : roots) {
        if (root) {
            root->DestroyNow();
        }
    }
}

}  // namespace

void SceneManager::SetSceneFinder(Callback<Ref<Prefab>(const std::string&)> finder) {
    TheScenes().finder = std::move(finder);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    const Ref<Prefab> scene = FindScene(name);
    if (scene) {
        Activate(name, *scene, mode);
    }
    return static_cast<bool>(scene);
}

Ref<SceneLoad> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    const auto load = MakeRef<SceneLoad>();
    StartTask(LoadInSteps(std::move(name), mode, load));
    return load;
}

Task SceneManager::LoadInSteps(std::string name, LoadSceneMode mode, Ref<SceneLoad> load) {
    co_await NextFrame();
    // The main thread reads the scene in one go, and the bands that the workers unpacked meanwhile stood in
    // the heap beside the scene's model until it was done: the pictures on their way go to the driver first.
    co_await Until([] { return !Texture::IsAnyUnpacking(); });
    PixelBuffers::Clear();
    const Ref<Prefab> scene = FindScene(name);
    load->failed = !scene;
    if (scene) {
        load->progress = kProgressFound;
        co_await NextFrame();
        load->progress = kProgressReady;
        co_await Until([load] { return load->allowSceneActivation; });
        Activate(name, *scene, mode);
        load->progress = 1;
    }
    load->isDone = true;
}

void SceneManager::Activate(const std::string& name, const Prefab& scene, LoadSceneMode mode) {
    Scenes& scenes = TheScenes();
    const int id = ++scenes.lastId;
    if (mode == LoadSceneMode::Single) {
        DestroyAll(Roots().FindAll([](const Handle<Node>& root) { return root->sceneId != kKeptSceneId; }));
        // What the old scene asked to be decoded ahead is not waited for; who still wants it asks again.
        AssetAhead::Forget();
        scenes.names.clear();
        scenes.activeId = id;
    }
    scenes.names.Set(id, name);

    // Every root is in the scene before the first one wakes, so that they can find each other.
    const Ref<Node> asleep = Node::CreateTemplate(name);
    const List<Handle<Node>> roots = scene.Instantiate(asleep)->Children();
    std::vector<Component*> waking;
    for (const Handle<Node>& root : roots) {
        root->Attach(root->Detach(), nullptr);
        root->sceneId = id;
        root->UpdateActiveFlags(waking);
    }
    Node::Refresh(waking);
    Guard("Scene " + name, [&] { scenes.loaded(name, mode); });
    if (mode == LoadSceneMode::Single) {
        // The old scene is gone, and with it most of what the heap held for it.
        Heap::ReturnFreePages();
    }
}

void SceneManager::UnloadScene(std::string_view name) {
    Scenes& scenes = TheScenes();
    const auto id = IdOf(name);
    if (!id) {
        return;
    }
    DestroyAll(Roots(name));
    scenes.names.Remove(*id);
    if (scenes.activeId == *id && !scenes.names.empty()) {
        scenes.activeId = scenes.names.begin()->first;
    }
}

bool SceneManager::IsLoaded(std::string_view name) {
    return IdOf(name).has_value();
}

std::string SceneManager::ActiveSceneName() {
    return TheScenes().names.Get(TheScenes().activeId);
}

List<Handle<Node>> SceneManager::Roots() {
    List<Handle<Node>> roots;
    for (const auto& root : RootStorage()) {
        roots.push_back(root.get());
    }
    return roots;
}

List<Handle<Node>> SceneManager::Roots(std::string_view sceneName) {
    return Roots().FindAll([id = IdOf(sceneName)](const Handle<Node>& root) { return root->sceneId == id; });
}

Event<std::string, LoadSceneMode>& SceneManager::OnSceneLoaded() {
    return TheScenes().loaded;
}

std::vector<std::shared_ptr<Node>>& SceneManager::RootStorage() {
    return TheScenes().roots;
}

int SceneManager::ActiveSceneId() {
    return TheScenes().activeId;
}

}  // namespace wm
