/*
 * Role types, numbered 0 to 2; message values are cast straight to them.
 */
#pragma once

namespace wm {

enum class ePlayerRoleType : int { ePST_None, ePST_RoleMale, ePST_RoleFemale };

}  // namespace wm
