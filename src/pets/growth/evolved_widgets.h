#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class ModelPreviewWidget;
class Sprite;
struct ItemConfig;
struct PetEvolutionConfig;

enum class eEvolvedWidgetType : int { eEVT_CurPet = 0, eEVT_CanEvolved = 1, eEVT_NoEvolved = 2 };

/// The condition titles of the material view.
enum class ePetEvolvedConditionTitleType : int {
    ePECTT_Level = 1,
    ePECTT_Material = 2,
    ePECTT_FriendShip = 3,
    ePECTT_DayTime = 4,
    ePECTT_LeanSkill = 5,
    ePECTT_CarryItem = 6,
};

/// A species of the evolution chain, or the arrow between two steps. Named by its column.
class EvolvedWidget : public ITableItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    void Refresh(const Ref<PetEvolutionConfig>& row, eEvolvedWidgetType type, std::uint32_t column);
    void Arrow(std::uint32_t column);

private:
    void OnClick();

    Handle<Sprite> uiSprite;
    Handle<Label> petNameLabel;
    Handle<Node> arrowSprite;
    Ref<PetEvolutionConfig> petEvoCfg;
    eEvolvedWidgetType widgetType = eEvolvedWidgetType::eEVT_CurPet;
};

/// The model of the chosen species, shown a frame later, while the pet window and the page are open.
class EvolvedBaseContainer : public UIView {
public:
    explicit EvolvedBaseContainer(Handle<Node> node);

    void Refresh(std::uint32_t species, std::uint32_t sex, bool isShiny);
    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void OnPreOpen();
    void OnPreClose();
    void Clear();

private:
    Task ShowLater(std::uint32_t species, std::uint32_t sex, bool isShiny);

    Ref<ModelPreviewWidget> previewWidget;
    TaskHandle showTask;
};

/// The six base stats before and after the evolution.
class EvolvedChangeInfoContainer : public UIView {
public:
    explicit EvolvedChangeInfoContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet, const PetEvolutionConfig& row);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    /// One stat's row.
    struct EvolvedChangeAttr {
        Handle<Label> fromLabel;
        Handle<Label> toLabel;
        Handle<Label> addLabel;
    };

    Handle<Label> fromPetLabel;
    Handle<Label> toPetLabel;
    List<EvolvedChangeAttr> evolvedAttrDict;
};

/// A material of the evolution, with the number held and needed.
class EvolvedItemWidget : public UIView {
public:
    explicit EvolvedItemWidget(Handle<Node> node);

    /// A need of 0 shows the icon alone.
    void Refresh(std::uint32_t itemId, std::uint32_t needNumber);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetLocalPosition(Vec3 position);
    void Clear();

private:
    Handle<Sprite> itemSprite;
    Handle<Label> numberLabel;
    Ref<ItemConfig> itemCfg;
};

/// What evolving into the chosen species takes.
class EvolvedMaterialContainer : public UIView {
public:
    static constexpr int kItemCount = 4;

    explicit EvolvedMaterialContainer(Handle<Node> node);

    void Refresh(const Ref<PetEvolutionConfig>& row);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void ShowMaterials(const PetEvolutionConfig& row);

    OrderedMap<ePetEvolvedConditionTitleType, Handle<Node>> evolvedConTitleDict;
    Handle<Label> needLvLabel;
    Handle<Label> friendshipLabel;
    Handle<Label> dayTimeLabel;
    Handle<Label> learnSkillLabel;
    Handle<Label> levelUpEvolutionLabel;
    List<Ref<EvolvedItemWidget>> needItemWidgetList;
    Handle<Node> evolutionButton;
};

}  // namespace wm
