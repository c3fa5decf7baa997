#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgNpcFightInfoRes;
struct MsgNpcMapNpcInfo;
struct MsgNpcMapNpcRes;
}  // namespace MSG

namespace wm {

class Button;
class Label;
class ModelPreviewWidget;
class Sprite;
struct WorldMapConfig;

/// One world map of the challenge window: its name and the stars won on it.
class WorldNpcNewMapWidget : public IGridItemValue {
public:
    using ClickAction = Action<Ref<WorldMapConfig>>;

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<WorldMapConfig>& map);
    void Refresh(const Ref<MSG::MsgNpcMapNpcRes>& res, bool isElite);
    void SetSelectAndLock(bool selected, bool locked);
    const Ref<WorldMapConfig>& GetMapConfig() const { return mapCfg; }
    void SetOnClick(ClickAction action) { onClick = std::move(action); }

private:
    void SetName(const std::string& name);

    Handle<Sprite> bgSprite;
    Handle<Sprite> noSelectBgSprite;
    Handle<Sprite> lockBgSprite;
    Handle<Label> mapLabel;
    Handle<Label> lockMapLabel;
    Handle<Label> numLabel;
    Handle<Sprite> locationSprite;
    Ref<WorldMapConfig> mapCfg;
    Ref<MSG::MsgNpcMapNpcRes> npcMapNpcRes;
    ClickAction onClick;
    /// Selected and locked, as last marked: each reply marks every row again, mostly as it was.
    std::optional<std::pair<bool, bool>> marks;
};

/// One trainer of the chosen map: name, head, model and stars.
class WorldNpcNewNpcWidget : public ITableItemValue {
public:
    static constexpr int kStarCount = 3;
    using ClickAction = Action<std::uint32_t>;

    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(const MSG::MsgNpcMapNpcInfo& info);
    void Refresh(const Ref<MSG::MsgNpcFightInfoRes>& res);
    void SetStar(int stars);
    void SetSelect(bool selected);
    bool IsSelected() const;
    std::uint32_t GetNpcId() const { return npcId; }
    void SetOnClick(ClickAction action) { onClick = std::move(action); }

private:
    void OpenPreview();
    void OnTapped();

    Handle<Label> npcNameLabel;
    Handle<Sprite> selectSprite;
    Handle<Sprite> noSelectSprite;
    Handle<Sprite> npcHeadSprite;
    Handle<Sprite> starSprites[kStarCount];
    Ref<ModelPreviewWidget> npcPreview;
    std::uint32_t npcId = 0;
    Ref<MSG::MsgNpcFightInfoRes> npcFightInfo;
    ClickAction onClick;
};

/// The normal and elite tabs. The mode is a saved setting that outlives the window.
class WorldNpcNewModeSwitcher : public UIView {
public:
    WorldNpcNewModeSwitcher(Handle<Node> node, Action<> onModeChanged);

    static bool IsEliteMode();
    static void SaveEliteMode(bool elite);

    void Refresh();
    void SetEliteOpen(bool open);

private:
    void OnNormalTapped();
    void OnEliteTapped();

    Handle<Button> lButton;
    Handle<Button> rButton;
    Handle<Button> greenButton;
    Handle<Button> redButton;
    bool isEliteOpen = false;
    Action<> onModeChanged;
};

}  // namespace wm
