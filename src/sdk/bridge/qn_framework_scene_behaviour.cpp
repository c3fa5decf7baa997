#include "sdk/bridge/qn_framework_scene_behaviour.h"

#include "core/singleton.h"
#include "engine/platform/host_bridge.h"
#include "engine/scene/node.h"
#include "sdk/bridge/qn_sdk_access_mgr.h"
#include "sdk/bridge/qn_sdk_to_oriel_protocol_mgr.h"

namespace wm {

namespace {

// The pushes raise the protocol manager's events, which outlive a game: a second game in the process finds
// them in place.
struct PushRegistration : Singleton<PushRegistration> {
    PushRegistration() { QNSDKToOrielProtocolMgr::Instance().regSDKProtocol(); }
};

}  // namespace

WM_COMPONENT(QNFrameWorkSceneBehaviour);

void QNFrameWorkSceneBehaviour::Awake() {
    node->Add<QNSDKSceneBehaviour>();
}

void QNSDKSceneBehaviour::Awake() {
    HostBridge::Expose("connectSDKToOriel", {this, &QNSDKSceneBehaviour::connectSDKToOriel});
    PushRegistration::Instance();
}

void QNSDKSceneBehaviour::connectSDKToOriel(const std::string& text) {
    QNSDKAccessMgr::Instance().connectSDKToOriel(text);
}

}  // namespace wm
