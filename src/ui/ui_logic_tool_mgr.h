#pragma once

#include <string>
#include <string_view>

#include "core/game_module.h"
#include "core/singleton.h"
#include "core/time_mgr.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "protocol/system/msg_types.pb.h"

namespace wm {

class Atlas;
class Button;
class Frame;
class Label;
class Node;
class Sprite;

/// Binds buttons, fills sprites and labels, and plays short effects, the same way for every window.
class UILogicToolMgr : public Singleton<UILogicToolMgr>, public IGameModule, public ITimeModule {
public:
    /// The longest that a request button waits for its reply, in seconds.
    static constexpr float MAX_BUTTON_DISABLED_TIME = 9;

    void Init() override;
    void Release() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    /// Makes `callback` the only click handler, after the select sound. A missing button binds nothing.
    Handle<Button> SetButtonEvent(Handle<Button> button, Action<> callback);
    Handle<Button> SetButtonEvent(Handle<Node> parent, std::string_view path, Action<> callback);

    /// A request button: after a click it is disabled until a message of type `reply` arrives, or too long.
    void SetButtonEvent_MsgCallbackResumeNormal(Handle<Button> button, Action<> click, MsgTypes reply,
                                                Action<const Frame&> onReply = nullptr);
    Handle<Button> SetButtonEvent_MsgCallbackResumeNormal(Handle<Node> parent, std::string_view path,
                                                          Action<> click, MsgTypes reply,
                                                          Action<const Frame&> onReply = nullptr);

    /// The same wait, for a button whose click may send nothing: call it once the request has left.
    void AwaitReply(Handle<Button> button, MsgTypes reply, Action<const Frame&> onReply = nullptr);

    /// `action`, but refused with a hint for `blockSeconds` after any action of that message type has run.
    Action<> CreateNetBlockLimitAction(Action<> action, MsgTypes type, float blockSeconds);

    Ref<Atlas> GetAtlas(std::string_view atlasName);
    void SetSpriteWithAtlasCfgId(Handle<Sprite> sprite, int atlasCfgId);
    void SetSpriteWithAtlasName(Handle<Sprite> sprite, std::string_view atlasName, std::string spriteName);
    Handle<Label> FillLabelWithMsgCfgId(Handle<Node> parent, std::string_view path, const std::string& key);

    /// Shows or hides the button's child "RedSprite", if it has one.
    void SetRedpoint(Handle<Button> button, bool shown);

    /// A new copy of the effect, or empty.
    Handle<Node> GetUIEffect(std::string_view effectFolder, std::string_view effectName = {});
    void PlayUIEffectOnce(Handle<Node> parent, std::string_view effectFolder,
                          std::string_view effectName = {});
    void PlayItemShake(Handle<Node> target);

private:
    OrderedMap<Handle<Button>, double> disableButtonDict;
    OrderedMap<MsgTypes, double> blockMessageTimeDict;
    OrderedMap<std::string, Ref<Atlas>> atlasDict;
    /// Kept for the effects that windows show; nothing here draws with it.
    Handle<Node> uiEffectCameraGO;
};

}  // namespace wm
