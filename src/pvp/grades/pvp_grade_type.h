#pragma once

namespace wm {

/// The modes that rank the player in grades; stored in the tables and sent on the wire.
enum class eGradeLeagueType : int { eGLT_None = 0, eGLT_Arena = 1, eGLT_PvpLeague = 2, eGLT_CrossPvp = 3 };

enum class eGradeRwdType : int { eGRT_Box = 1, eGRT_Day = 2, eGRT_Month = 3 };

}  // namespace wm
