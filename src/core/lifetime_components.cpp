/*
 * Ties a node's lifetime to component callbacks: one keeps the node in Awake, the other schedules
 * its destruction in Start.
 */
#include "core/lifetime_components.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(DontDestoryOnLoad);
WM_COMPONENT(DelayDestroy);

void DontDestoryOnLoad::Awake() {
    node->KeepAcrossScenes();
}

void DelayDestroy::Describe(Fields& fields) {
    fields.Add("duration", duration);
}

void DelayDestroy::Start() {
    node->DestroyAfter(duration);
}

}  // namespace wm
