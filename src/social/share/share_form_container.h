#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "ui/framework/ui_view.h"

namespace wm {

class ActorAvatar;
class Label;
class SharePosGOFormContainer;
class Sprite;
class TextureWidget;

/// The player's server and name, id and dex count on a poster.
class ShareInfoContainer : public UIView {
public:
    explicit ShareInfoContainer(Handle<Node> node);

    void Refresh();

private:
    Handle<Label> serverAndNameLabel;
    Handle<Label> playerIdLabel;
    Handle<Label> petDexLabel;
};

/// One gym badge of a poster: its outline always, its face once the gym is passed.
class ShareBadgeWidget : public UIView {
public:
    explicit ShareBadgeWidget(Handle<Node> node);

    void SetIsOwn(bool isOwn);

private:
    Handle<Sprite> backBadgeSprite;
    Handle<Sprite> frontBadgeSprite;
};

/// One poster: the player's details and badges beside his role and team on the stage form of its index.
class ShareFormContainer : public UIView {
public:
    static constexpr std::uint32_t kBadges = 8;

    ShareFormContainer(std::uint32_t index, Handle<Node> node);

    /// Shown only when the stage has a form of this index; hiding takes the models away.
    void SetVisible(bool visible);

private:
    void Show();
    void Hide();
    void ShowTeam(const SharePosGOFormContainer& stageForm);
    Ref<SharePosGOFormContainer> StageForm() const;

    std::uint32_t formIndex;
    Handle<TextureWidget> qrCodeTexture;
    Handle<TextureWidget> modelTexture;
    OrderedMap<std::uint32_t, Ref<ShareBadgeWidget>> badgeWidgetDict;
    Ref<ShareInfoContainer> shareInfoContainer;
    Handle<Node> playerGO;
    Ref<ActorAvatar> playerAvatar;
    OrderedMap<std::uint32_t, Handle<Node>> petObjectDict;
};

}  // namespace wm
