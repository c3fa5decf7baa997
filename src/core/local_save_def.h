/*
 * Names the entries that LocalSave reads and writes. The text of a constant, not its identifier,
 * is what reaches the store, so changing the text leaves a player's saved value behind under the
 * old key. LocalSave also derives two record keys from each text by adding a suffix. Two lists in
 * local_save.cpp give some keys special treatment, and a new key belongs in them only if it needs
 * that.
 */
#pragma once

/// The keys of the saved settings.
namespace wm::LocalSaveDef {

inline constexpr char CLIENT_STATE[] = "CLIENT_STATE";
inline constexpr char WEB_PHP_URL[] = "WEB_PHP_URL";
inline constexpr char WEB_LANGUAGUE_TYPE[] = "WEB_LANGUAGUE_TYPE";
inline constexpr char WEB_GAME_ID[] = "WEB_GAME_ID";
// Listed in kCredentialKeys, so it is kept in the credential store, as are SDK_SESSION_ID,
// LOGIN_ACCESSTOKEN and LOGIN_PASSWORD.
inline constexpr char WEB_SDK_SECRET[] = "WEB_SDK_SECRET";
inline constexpr char SDK_ACCOUNT_ID[] = "SDK_ACCOUNT_ID";
inline constexpr char SDK_SESSION_ID[] = "SDK_SESSION_ID";
inline constexpr char ACCEPT_AGREEMENT_SIGN[] = "ACCEPT_AGREEMENT_SIGN";
inline constexpr char ACCEPT_PRIVACY_SIGN[] = "ACCEPT_AGREEMENT_SIGN";
inline constexpr char LOGINUI_LASTREPAIR_TIME[] = "LOGINUI_LASTREPAIR_TIME";
inline constexpr char RES_VERSION[] = "RES_VERSION";
// The text has no underscore after HOTFIX, unlike the identifier; lookups depend on the text as it
// stands.
inline constexpr char HOTFIX_CLIENTVERSION[] = "HOTFIXCLIENTVERSION";
inline constexpr char HOTFIX_IL_CLIENTVERSION[] = "HOTFIX_IL_CLIENTVERSION";
inline constexpr char CANCEL_NPC_FORCE_FIGHT[] = "CANCEL_NPC_FORCE_FIGHT";
inline constexpr char DEFAULT_TIME_SCALE[] = "DEFAULT_TIME_SCALE";
inline constexpr char NEW_PLAYER_PREFIX[] = "NEW_PLAYER_PREFIX";
inline constexpr char INNER_SERVER_IP[] = "INNER_SERVER_IP";
inline constexpr char WEB_ACCOUNTID[] = "WEB_ACCOUNTID";
inline constexpr char LOGIN_ACCOUNTID[] = "LOGIN_ACCOUNTID";
inline constexpr char LOGIN_ACCESSTOKEN[] = "LOGIN_ACCESSTOKEN";
inline constexpr char LOGIN_ACCOUNT_CREATETIME[] = "LOGIN_ACCOUNT_CREATETIME";
inline constexpr char LOGIN_SERVERID[] = "LOGIN_SERVERID";
inline constexpr char LOGIN_SERVERNAME[] = "LOGIN_SERVERNAME";
inline constexpr char LOGIN_ACCOUNT[] = "LOGIN_ACCOUNT";
inline constexpr char LOGIN_PASSWORD[] = "LOGIN_PASSWORD";
// This key and those down to FIGHT_ADD_SPEED_VALUE are cleared by DeleteRestarGameCache.
inline constexpr char IS_OPEN_QUEST_TRACE_UI[] = "IS_OPEN_QUEST_TRACE_UI";
inline constexpr char IS_OPEN_CHAT_MINI_UI[] = "IS_OPEN_CHAT_MINI_UI";
inline constexpr char IS_OPEN_MAINICON_BOTTOM_UI[] = "IS_OPEN_MAINICON_BOTTOM_UI";
inline constexpr char IS_OPEN_MAINICON_TOP_UI[] = "IS_OPEN_MAINICON_TOP_UI";
inline constexpr char IS_EXPAND_PROXYPLAYER_BUTTON[] = "IS_EXPAND_PROXYPLAYER_BUTTON";
inline constexpr char GRAPHICS_QUALITY[] = "GRAPHICS_QUALITY";
inline constexpr char SFX_VOLUME[] = "SFX_VOLUME";
// The spelling is part of the stored key.
inline constexpr char BACKGOUND_MUSIC_VOLUNE[] = "BACKGOUND_MUSIC_VOLUNE";
inline constexpr char FIGHT_AUTO_MODE[] = "FIGHT_AUTO_MODE";
inline constexpr char FIGHT_ADD_SPEED_VALUE[] = "FIGHT_ADD_SPEED_VALUE";
inline constexpr char CURRENT_RESOURCE_VERSION[] = "CURRENT_RESOURCE_VERSION";
inline constexpr char REMOTE_AB_FILE_INFO_RES_VERSION[] = "REMOTE_AB_FILE_INFO_RES_VERSION";
// This key and the two after it are also in the list that DeleteRestarGameCache clears.
inline constexpr char FOLLOW_PET_CNT[] = "FOLLOW_PET_CNT";
inline constexpr char PVPLEAGUE_RESC_RULE_TYPE[] = "PVPLEAGUE_RESC_RULE_TYPE";
inline constexpr char CROSS_PVPLEAGUE_RESC_RULE_TYPE[] = "CROSS_PVPLEAGUE_RESC_RULE_TYPE";
inline constexpr char GRASSHINT_SELECT_ROD[] = "GRASSHINT_SELECT_ROD";
inline constexpr char WORLD_NPC_NEW_UI_ELITE_TOGGLE[] = "WORLD_NPC_NEW_UI_ELITE_TOGGLE";
inline constexpr char GRASSHINT_UI_TOGGLE[] = "GRASSHINT_UI_TOGGLE";

}  // namespace wm::LocalSaveDef
