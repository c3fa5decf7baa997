#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "social/ranks/rank_type.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPlayerAvatarInfo;
struct MsgRankItem;
}  // namespace MSG

namespace wm {

struct CreateModelPreviewInfo;
class IRankModule;
class Label;
class ModelPreviewWidget;
class PlayerStarContainer;
class Sprite;

/// One place of the podium: the leader's name, level and value, his guild or league part, and his model
/// with his shown pet.
class RankTopContainer : public UIView {
public:
    RankTopContainer(Handle<Node> node, int index);
    ~RankTopContainer() override;

    void OnPreOpen();
    void OnPreClose();
    /// The model waits for `ShowModel`, so that the podium can spread its three over the frames.
    void Refresh(eRankType type, const Ref<IRankModule>& module);
    /// Builds the model that the last refresh asked for, if it has not been built.
    void ShowModel();
    void Individualization();
    void ShowEmptyBody();
    void ShowInfoBody();
    void SetValue(std::uint32_t value) { SetValue(std::to_string(value)); }
    void SetValue(const std::string& text);
    /// Without an avatar, clears the preview at once; otherwise the model waits for `ShowModel`.
    void SetModel(const Ref<MSG::MsgPlayerAvatarInfo>& avatar, const Ref<MSG::MsgPetInfo>& pet,
                  std::uint32_t roleType);

private:
    void RefreshNormal(const IRankModule& module);
    void RefreshConsortia(const IRankModule& module);
    void RefreshArenaPvp(const IRankModule& module);
    void RefreshCrossServPvp(const IRankModule& module);
    void RefreshPvpLeague(const IRankModule& module);
    void SetModelImpl(const Ref<MSG::MsgPlayerAvatarInfo>& avatar, const Ref<MSG::MsgPetInfo>& pet,
                      std::uint32_t roleType);
    /// The search button asks for that player; 0 leaves it doing nothing.
    void SetSearch(std::uint64_t playerId);

    using Refresher = void (RankTopContainer::*)(const IRankModule&);

    void BindEvent();

    int index;
    OrderedMap<eRankType, Refresher> RefreshDict;
    eRankType curRankType = eRankType::eRT_FightPower;
    OrderedMap<eRankType, std::string> ValueTitleDict;
    Handle<Node> emptyBody;
    Handle<Node> infoBody;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
    Handle<Node> valueBody;
    Handle<Label> valueLabel;
    Handle<Sprite> valueSprite;
    Handle<Label> valueNameLabel;
    Handle<Node> searchButton;
    Handle<Node> consortia;
    Handle<Label> consortiaLevel;
    Handle<Sprite> consortiaIcon;
    Handle<Label> chairmanName;
    Handle<Node> pvpLeagueBody;
    Handle<Sprite> pvpLeagueIcon;
    std::unique_ptr<ModelPreviewWidget> previewWidget;
    Ref<CreateModelPreviewInfo> wantedModel;
    std::unique_ptr<PlayerStarContainer> starContainer;
};

/// The first three of the list shown.
class RankTop3Container : public UIView {
public:
    static constexpr int kPlaces = 3;

    explicit RankTop3Container(Handle<Node> node);
    ~RankTop3Container() override;

    void Refresh(eRankType type, const Ref<IRankModule>& module);
    void OnPreOpen();
    void OnPreClose();

private:
    Task DressTheOthers();

    List<Ref<RankTopContainer>> containerList;
    TaskHandle dressingTheOthers;
};

/// A compact value: the label of the rank type's kind, the others hidden.
class RankValueContainer : public UIView {
public:
    explicit RankValueContainer(Handle<Node> node);

    void Show(eRankType type, std::uint32_t value);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void clear();

    OrderedMap<eRankType, Handle<Label>> valueLabelDict;
};

/// One fight-power or dex row in compact form, for a caller that shows a single leader.
class RankTop3PlayerContainer : public UIView {
public:
    explicit RankTop3PlayerContainer(Handle<Node> node);

    void Refresh(eRankType type, const Ref<MSG::MsgRankItem>& item);
    void Clear();

private:
    Handle<Label> nameLabel;
    Handle<Label> levelLabel;
    Handle<Sprite> headSprite;
    std::unique_ptr<RankValueContainer> valueContainer;
    Ref<MSG::MsgRankItem> msgRankItem;
};

}  // namespace wm
