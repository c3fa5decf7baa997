/*
 * Takes skins and tints for nodes without any effect.
 */
#include "world/decoration/tevrin_tool.h"

namespace wm::TevrinTool {

void SetSkin(Handle<Node>, std::string_view) {}

void SetColor(Handle<Node>, Color) {}

}  // namespace wm::TevrinTool
