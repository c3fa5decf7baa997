#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace wm {

class ShareFormContainer;
class SharePosSceneNode;

/// The poster window: one of two posters of the player's details, gym badges, role and team. Sharing captures
/// the whole screen and closes the window; it has no other way out.
class ShareUI : public TBaseUI<ShareUI> {
public:
    /// Opens on poster `nIndex`, when there is one.
    void ShowUI(std::uint32_t nIndex);

    /// The quests' go-to for sharing the game calls this, and it opens nothing.
    void ShowWithRandomIndex() {}

    const Ref<SharePosSceneNode>& GetSharePosSceneNode() const { return sharePosSceneNode; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void CloseForms();
    void OnShare();
    void OnScreenShotFinish();

    OrderedMap<std::uint32_t, Ref<ShareFormContainer>> shareFormDict;
    Ref<SharePosSceneNode> sharePosSceneNode;
};

}  // namespace wm
