#pragma once

#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/models/model_turner.h"
#include "world/player_role_type.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
}

namespace wm {

class ActorAvatar;
class TextureWidget;

struct UICreatePetInfo {
    std::uint32_t petCfgId = 0;
    ePetSexType sexType{};
    bool isShiny = false;
};

struct UICreatePlayerInfo {
    ePlayerRoleType roleType = ePlayerRoleType::ePST_RoleMale;
    Ref<MSG::MsgPlayerAvatarInfo> avatarInfo;
};

/// A stage far below the world, and the model that stands on it. It begins hidden.
class UI3dBaseWidget : public Tracked {
public:
    UI3dBaseWidget(std::string_view path, std::string_view name);

    /// Has the stage's camera draw into a widget of the window, at that widget's size.
    void ShowIn(Handle<TextureWidget> picture);

    /// Hiding destroys the model.
    void SetVisible(bool visible);
    bool IsVisible() const;

    void Clear();
    Handle<Node> GetModelSceneNode() const { return modelGO; }
    void Rotate(float degrees) { TurnAboutVertical(modelGO, degrees); }

protected:
    Handle<Node> parentGO;
    Handle<Node> modelGO;

private:
    static inline float POS_Y_VALUE = -20000;
};

class UI3dPetWidget : public UI3dBaseWidget {
public:
    UI3dPetWidget(Vec3 localPosition, float scale);

    void SetPetPosGOPosition(Vec3 localPosition);
    void SetPetPosGOScale(Vec3 scale);

    /// Does nothing while hidden.
    void ShowPet(const UICreatePetInfo& pet, Color color);

private:
    void Sparkle(std::uint32_t petCfgId);

    Handle<Node> petPosTs;
    std::uint32_t lastShinyPetCfgId = 0;
};

/// What the two stages with a player share.
class UI3dPlayerWidget : public UI3dBaseWidget {
public:
    /// Takes the place of the model shown before.
    void ShowPlayer(const UICreatePlayerInfo& player, Vec3 localPosition);

protected:
    UI3dPlayerWidget(std::string_view templateName, std::string containerName);

private:
    std::string containerName;
    Handle<Node> gamePosTs;
    Ref<ActorAvatar> actorAvatar;
};

class UI3dPlayerPetWidget : public UI3dPlayerWidget {
public:
    UI3dPlayerPetWidget() : UI3dPlayerWidget("PlayerPetObjectPos", "PlayerAndPetSceneNode") {}

    void ShowPlayerAndPet(const UICreatePlayerInfo& player, const std::optional<UICreatePetInfo>& pet);
};

class UI3dPlayerTitleWidget : public UI3dPlayerWidget {
public:
    UI3dPlayerTitleWidget() : UI3dPlayerWidget("PlayerObjectPos", "PlayerSceneNode") {}
};

/// Ties a stage to its window, which calls `OnPreOpen` and `OnPreClose` from its own hooks.
class UI3dWrapperWidget : public ModelTurner {
public:
    UI3dWrapperWidget(Ref<UI3dBaseWidget> preview, Handle<Node> dragArea);

    void OnPreOpen();
    void OnPreClose();
    void Clear();
    const Ref<UI3dBaseWidget>& GetBaseWidget() const { return baseWidget; }

private:
    void Turn(float degrees) override { baseWidget->Rotate(degrees); }

    Ref<UI3dBaseWidget> baseWidget;
};

}  // namespace wm
