#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
}

namespace wm {

class Camera;
class Node;
class Prefab;
class TextureWidget;

/// With what each kind reads of the request.
enum class eModelPreviewType : int {
    eMPT_None,
    eMPT_Ride,      ///< Bike id.
    ePMT_Npc,       ///< NPC id, or a model name.
    ePMT_NpcUpper,  ///< The same, and `offset`.
    ePMT_Player,    ///< Role type, and `avatarInfo`.
    ePMT_Stylish,   ///< Role type, outfit kind, part id.
    ePMT_Pet,
    ePMT_PlayerAndPet,  ///< Species, sex, shiny, role type, and `avatarInfo`.
    ePMT_RuneTowerNpc,
    ePMT_EvolveTrailNpc,
    ePMT_AbilityPlane,
    ePMT_TrainChallengeNpc,
};

struct CreateModelPreviewInfo {
    explicit CreateModelPreviewInfo(eModelPreviewType type, std::uint32_t param1 = 0,
                                    std::uint32_t param2 = 0, std::uint32_t param3 = 0,
                                    std::uint32_t param4 = 0)
        : type(type), param1(param1), param2(param2), param3(param3), param4(param4) {}
    CreateModelPreviewInfo(eModelPreviewType type, std::string modelName, float offset = 0)
        : type(type), param5(std::move(modelName)), offset(offset) {}
    virtual ~CreateModelPreviewInfo() = default;

    bool IsValid() const;

    eModelPreviewType type;
    std::uint32_t param1 = 0;
    std::uint32_t param2 = 0;
    std::uint32_t param3 = 0;
    std::uint32_t param4 = 0;
    std::string param5;
    float offset = 0;
    Ref<MSG::MsgPlayerAvatarInfo> avatarInfo;
    Handle<TextureWidget> uiTexture;
    Color color;

    /// The edge of the picture, and of the widget that shows it.
    std::uint32_t maxSize = 512;
};

/// A small stage with a camera, and the model on it. Without a model, what acts on it does nothing.
class ModelBasePreview : public Tracked {
public:
    explicit ModelBasePreview(Handle<Node> stage);

    /// An override calls this one and then builds `modelGO`.
    virtual void CreateModelPreview(Ref<CreateModelPreviewInfo> info);

    /// Kinds that can be tinted override it.
    virtual void SetColor(Color color);

    virtual void CheckShader();
    virtual Handle<Node> AddEffect(const Ref<Prefab>& effect);
    virtual void AddEffectAutoDestory(const Ref<Prefab>& effect, Action<> onFinished);

    void SetScale(float factor);
    void SetPosY(float height);
    void Rotate(float degrees);

    /// In degrees a second.
    void AddAutoRatate(Vec3 axis);

    void SetCameraLocalPosition(Vec3 position);
    void ReleaseTexture();
    void SetVisible(bool visible);

    Handle<Camera> GetCamera() const { return showCamera; }
    Handle<Node> GetSceneNode() const { return parentGO; }
    Handle<Node> GetModelSceneNode() const { return modelGO; }

protected:
    /// Makes a copy of the prefab the model. False when there is no prefab.
    bool PlaceModel(const Ref<Prefab>& prefab);

    Handle<Node> parentGO;
    Handle<Node> modelGO;
    Handle<Camera> showCamera;
    float baseScale = 1;
    Ref<CreateModelPreviewInfo> createInfo;
};

}  // namespace wm
