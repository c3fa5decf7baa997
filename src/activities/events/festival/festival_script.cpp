#include "activities/activity_type.h"
#include "activities/events/festival/activity2_ui.h"
#include "engine/script/script_class.h"

// The festival icon asks the script library for its window, which opens this one on a festival's page.
namespace wm {

WM_SCRIPT_CLASS(Activity2UI) {
    type.Method("ShowUIByTabType", &Activity2UI::ShowUIByTabType);
}

}  // namespace wm
