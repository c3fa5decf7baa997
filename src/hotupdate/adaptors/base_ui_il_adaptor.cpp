#include "hotupdate/adaptors/base_ui_il_adaptor.h"

#include "engine/gui/controls/button.h"
#include "engine/script/script.h"
#include "hotupdate/adaptors/script_components.h"
#include "ui/framework/ui_mgr.h"
#include "ui/framework/window_host.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

std::string ShortName(const std::string& fullName) {
    return fullName.substr(fullName.rfind('.') + 1);
}

/// One object, whether it was first asked for by its short name or by its full one.
Handle<BaseUI> ObtainScriptWindow(const std::string& fullName) {
    UIMgr& windows = UIMgr::Instance();
    const std::string shortName = ShortName(fullName);
    const Handle<BaseUI> known = windows.IsContainUI(shortName) ? windows.GetUI(shortName) : nullptr;
    const Handle<BaseUIILAdaptor> scripted = known.As<BaseUIILAdaptor>();
    const bool isSame = scripted && Script::FullNameOf(scripted->ScriptObject()) == fullName;
    const Handle<BaseUI> window = isSame ? known : windows.GetUI(fullName);
    if (window && WindowHost::ArePreloadsDone()) {
        window->CheckLoadResource();
    }
    return window;
}

Handle<Component> BindControl(BaseUIILAdaptor& window, std::string_view path, const ScriptValue& kind) {
    const Handle<Node> node = window.BindNode(path);
    const Handle<Component> control = node ? ScriptComponents::GetFirst(*node, kind) : nullptr;
    if (node && !control) {
        Log::Error("{0}: \"{1}\" is not the control that the script asks for", window.ResourceName(), path);
    }
    return control;
}

}  // namespace

Ref<BaseUI> BaseUIILAdaptor::Create(const std::string& className) {
    const ILApp& app = ILApp::Instance();
    for (const char* prefix : {"", "Hot.", "TRVX."}) {
        const std::string fullName = prefix + className;
        if (const ScriptValue type = app.FindType(fullName);
            !type.IsNil() && Script::IsA(type, Script::Global("BaseUI"))) {
            return app.Instantiate(fullName).As<Ref<BaseUI>>();
        }
    }
    return nullptr;
}

std::string BaseUIILAdaptor::ResourceName() {
    const auto name = model.TryGetPropertyValue<std::string>("ResourceName");
    return name ? *name : ShortName(Script::FullNameOf(ScriptObject()));
}

int BaseUIILAdaptor::GetOpenPrority() {
    return model.TryInvoke<int>("GetOpenPrority").value_or(BaseUI::GetOpenPrority());
}

void BaseUIILAdaptor::Init() {
    if (!model.Invoke("Init")) {
        BaseUI::Init();
    }
}

void BaseUIILAdaptor::Release() {
    if (!model.Invoke("Release")) {
        BaseUI::Release();
    }
}

void BaseUIILAdaptor::Run() {
    if (!model.Invoke("Run")) {
        BaseUI::Run();
    }
}

void BaseUIILAdaptor::OnInitUICtrl() {
    if (!model.Invoke("OnInitUICtrl")) {
        BaseUI::OnInitUICtrl();
    }
}

void BaseUIILAdaptor::InitLocalLanguage() {
    if (!model.Invoke("InitLocalLanguage")) {
        BaseUI::InitLocalLanguage();
    }
}

void BaseUIILAdaptor::OnPreOpen() {
    if (!model.Invoke("OnPreOpen")) {
        BaseUI::OnPreOpen();
    }
}

void BaseUIILAdaptor::OnAfterOpen() {
    if (!model.Invoke("OnAfterOpen")) {
        BaseUI::OnAfterOpen();
    }
}

void BaseUIILAdaptor::OnPreClose() {
    if (!model.Invoke("OnPreClose")) {
        BaseUI::OnPreClose();
    }
}

void BaseUIILAdaptor::OnAfterClose() {
    if (!model.Invoke("OnAfterClose")) {
        BaseUI::OnAfterClose();
    }
}

WM_SCRIPT_CLASS(BaseUI) {
    type.Static("ObtainInstance", &ObtainScriptWindow);
    type.Method("SetVisible", &BaseUI::SetVisible);
    type.Method("IsVisible", &BaseUI::IsVisible);
    type.Method("CheckLoadResource", &BaseUI::CheckLoadResource);
    type.Method("SetMark", &BaseUI::SetMark);
    type.Method("GetSceneNode", &BaseUI::GetSceneNode);
    type.Method("GetOpenPrority", &BaseUI::GetOpenPrority);

    // What only a script's own window may call.
    ScriptClass<BaseUIILAdaptor> own("BaseUI");
    own.Method("Bind", &BindControl);
    own.Method("BindNode", &BaseUIILAdaptor::BindNode);
    own.Method("OnClick", &BaseUIILAdaptor::OnClick);
    own.Method("CloseOnClick", &BaseUIILAdaptor::CloseOnClick);
    own.Method("Init", &BaseUIILAdaptor::Init);
    own.Method("Release", &BaseUIILAdaptor::Release);
    own.Method("Run", &BaseUIILAdaptor::Run);
    own.Method("OnInitUICtrl", &BaseUIILAdaptor::OnInitUICtrl);
    own.Method("InitLocalLanguage", &BaseUIILAdaptor::InitLocalLanguage);
    own.Method("OnPreOpen", &BaseUIILAdaptor::OnPreOpen);
    own.Method("OnAfterOpen", &BaseUIILAdaptor::OnAfterOpen);
    own.Method("OnPreClose", &BaseUIILAdaptor::OnPreClose);
    own.Method("OnAfterClose", &BaseUIILAdaptor::OnAfterClose);
}

WM_SCRIPT_GLOBALS(TRVXUITool) {
    const auto getResourceName = [](const ScriptValue& window) {
        return TRVXUITool::GetResourceName(ShortName(Script::FullNameOf(window)));
    };
    Script::SetGlobal("TRVXUITool", ScriptValue::FromEntries({{"GetResourceName", getResourceName}}));
}

WM_SCRIPT_CLASS(UIMgr) {
    type.Method("GetUI", &UIMgr::GetUI);
    type.Method("IsContainUI", &UIMgr::IsContainUI);
    type.Method("GetAllOpenUIList", &UIMgr::GetAllOpenUIList);
    type.Method("CloseAllUI", [](UIMgr& windows) { windows.CloseAllUI(); });
    type.Method("CloseAllUIExceptMainUI", &UIMgr::CloseAllUIExceptMainUI);
    type.Subscribable("OnOpenUIAction", &UIMgr::OnOpenUIAction);
    type.Subscribable("OnCloseUIAction", &UIMgr::OnCloseUIAction);
}

}  // namespace wm
