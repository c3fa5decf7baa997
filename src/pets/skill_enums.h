#pragma once

namespace wm {

enum class eSkillDamageClass : int { eSDC_Status = 1, eSDC_Physical = 2, eSDC_Special = 3 };

enum class eSkillTarget : int {
    eST_Single = 1,
    eST_Self = 2,
    eST_SelfWait = 3,
    eST_Ally = 4,
    eST_SelfAndAllies = 5,
    eST_Opponent = 6,
    eST_RandomOpponent = 7,
    eST_AllAround = 8,
    eST_AllAlly = 9,
    eST_AllOpponent = 10,
    eST_EntireField = 11,
    eST_UsersField = 12,
    eST_OpponentsField = 13,
};

/// How well a skill's attribute does against a species.
enum class ePetSkillEffect : int {
    ePSE_Normal = 1,
    ePSE_GoodEffect = 2,
    ePSE_EffectNoGood = 3,
    ePSE_NoEffect = 4,
};

/// The anchors of a pet's model.
enum class eSkillEffectPos : int {
    eSEP_Origin = 0,
    eSEP_Top = 1,
    eSEP_Center = 2,
    eSEP_Foot = 3,
    eSEP_Tail = 4,
    eSEP_Eye = 5,
    eSEP_Mouse = 6,
    eSEP_Hit = 7,
    eSEP_Camera = 8,
    eSEP_Mega = 9,
};

}  // namespace wm
