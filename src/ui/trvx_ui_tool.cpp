/*
 * Derives a window's resource name from its runtime type, so a `BaseUI` reference yields the name
 * of the derived class.
 */
#include "ui/trvx_ui_tool.h"

#include "core/edition.h"
#include "ui/framework/base_ui.h"

namespace wm::TRVXUITool {

std::string GetResourceName(const BaseUI& window) {
    return GetResourceName(TypeName(typeid(window)));
}

std::string GetResourceName(std::string_view scriptClassName) {
    return (Edition::IsVest() ? "TRVX" : "") + std::string(scriptClassName);
}

}  // namespace wm::TRVXUITool
