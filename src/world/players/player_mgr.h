#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "world/game_stage.h"
#include "world/player_role_type.h"
#include "world/players/player_object.h"
#include "world/players/player_title_type.h"

namespace MSG {
struct MsgPlayerChangeHeadImageRes;
struct MsgPlayerChangeLvSync;
struct MsgPlayerChangeNameRes;
struct PlayerBaseInfoSync;
}  // namespace MSG

namespace wm {

struct CharacterConfig;

/// Who the own player is and how far they have come. It puts them into the world when the server says where.
class PlayerMgr : public Singleton<PlayerMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// Empty until the world has been entered, and after a disconnect.
    const Ref<PlayerObject>& GetPlayerObject() const { return playerObject; }

    std::uint64_t GetDBID() const { return role.dbid; }
    const std::string& GetRoleName() const { return role.roleName; }
    ePlayerRoleType GetRoleType() const { return role.roleType; }
    std::uint32_t GetHeadImage() const { return role.headImage; }
    int GetLevel() const { return role.level; }
    std::int64_t GetExp() const { return role.exp; }
    ePlayerTitleType GetRolePvpTitleType() const { return pvpTitleType; }
    ePlayerTitleType GetRoleArenaTitleType() const { return arenaTitleType; }
    ePlayerTitleType GetRoleWearTitleType() const { return wearTitleType; }

    /// The level's row. After a level-up it is the old one until the next sync of level and experience.
    const Ref<CharacterConfig>& GetCharacterConfig() const { return characterCfg; }

    /// The identity, or the level and the experience.
    Event<> OnPlayerInfoChangeAction;
    Event<Ref<MSG::MsgPlayerChangeLvSync>> OnPlayerChangeLvAction;
    Event<Ref<MSG::MsgPlayerChangeHeadImageRes>> OnChangeHeadImageResAction;

    /// For a refusal too.
    Event<Ref<MSG::MsgPlayerChangeNameRes>> OnChangeNameResAction;

private:
    /// What a disconnect forgets.
    struct Role {
        std::uint64_t dbid = 0;
        std::string roleName;
        ePlayerRoleType roleType = ePlayerRoleType::ePST_RoleMale;
        std::uint32_t headImage = 1;
        int level = 0;
        std::int64_t exp = 0;
    };

    void OnSelfInfoSync(Ref<MSG::PlayerSelfInfoSync> info);
    void OnBaseInfoSync(Ref<MSG::PlayerBaseInfoSync> info);
    void OnChangeLvSync(Ref<MSG::MsgPlayerChangeLvSync> change);
    void OnChangeHeadImageRes(Ref<MSG::MsgPlayerChangeHeadImageRes> reply);
    void OnChangeNameRes(Ref<MSG::MsgPlayerChangeNameRes> reply);
    void onSwitchGameStageSuccessAction(eGameStage current, eGameStage previous);
    void onDisConnecAction();
    Task CreatePlayer(Ref<MSG::PlayerSelfInfoSync> info);
    void cameraHandle();

    Role role;
    ePlayerTitleType pvpTitleType = ePlayerTitleType::ePTT_None;
    ePlayerTitleType arenaTitleType = ePlayerTitleType::ePTT_None;
    ePlayerTitleType wearTitleType = ePlayerTitleType::ePTT_None;
    Ref<PlayerObject> playerObject;
    Ref<CharacterConfig> characterCfg;
};

}  // namespace wm
