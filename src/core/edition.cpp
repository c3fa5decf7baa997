/*
 * Keeps one flag for the whole process, false until SetVest changes it.
 */
#include "core/edition.h"

namespace wm::Edition {
namespace {

bool isVest = false;

}  // namespace

bool IsVest() {
    return isVest;
}

void SetVest(bool vest) {
    isVest = vest;
}

}  // namespace wm::Edition
