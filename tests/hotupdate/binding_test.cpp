/*
 * Runs short Lua sources against the engine's and the game's C++ classes and checks what each side
 * sees of the other. The fixture starts a library with the global `story` and the function `note`;
 * scripts append words, and C++ reads them back, so an expected string shows both which hooks ran
 * and in what order. Several tests let a script derive a class from a C++ interface, take the
 * object back through Find and call it as C++ code would.
 */
#include <gmock/gmock.h>

#include "activities/store/store_item_info.h"
#include "core/game_mgr.h"
#include "core/time_mgr.h"
#include "engine/base/text_form.h"
#include "engine/gui/controls/drag_drop.h"
#include "engine/gui/label.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_loop.h"
#include "engine/script/script.h"
#include "hotupdate/il_object_model.h"
#include "pets/follow/follow_view.h"
#include "pets/select/common_pet_selector.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/common_msg.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/ranks/common_pvp_rank_ui.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "support/harness.h"
#include "support/log_check.h"
#include "ui/framework/ui_mgr.h"
#include "ui/widgets/switch_around_tool.h"

namespace wm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Scripts : public test::GuiTest {
protected:
    // The library starts before a test body runs, since the bodies call note and read story. A
    // space follows each word, so an expected story ends with one.
    Scripts() { ILApp::Instance().Start("story = ''; function note(word) story = story .. word .. ' ' end"); }

    // The chunk is named "test", and error messages carry that name: a mistake in a source's first
    // line reads "test:1".
    static ScriptValue Lua(std::string_view source) { return Script::Run(source, "test"); }
    static std::string Story() {
        return Lua("local told = story; story = ''; return told").As<std::string>();
    }
};

TEST_F(Scripts, ReachNeitherTheSystemNorCompiledChunks) {
    for (const char* name : {"io", "os", "debug", "package", "load", "loadfile", "dofile", "string.dump"}) {
        EXPECT_TRUE(Script::Global(name).IsNil()) << name;
    }
    EXPECT_THAT([] { Lua("\x1bLua"); }, ThrowsMessage<Error>(HasSubstr("binary chunk")));
    // The doubled backslash passes \27 on to Lua, whose escapes are decimal: 27 is 0x1B, so the
    // same four bytes as above reach the loader, this time from inside a running script.
    EXPECT_THAT([] { Lua("module('a', '\\27Lua')"); }, ThrowsMessage<Error>(HasSubstr("binary chunk")));
    EXPECT_THAT([] { Lua("require('os')"); }, ThrowsMessage<Error>(HasSubstr("no module")));
}

TEST_F(Scripts, MistakesAreErrorsThatNameTheirLine) {
    // Each source is a single line, so one position, "test:1", fits them all. 2.0^60 is a float in
    // Lua although its value is whole, and it is refused for a 64-bit id; -1 is below the range of
    // an unsigned field.
    const std::pair<const char*, const char*> cases[] = {
        {"Node.SetName(3, 'x')", "Expected Node"},
        {"Node.SetName()", "Expected Node"},
        {"Node.Create('n'):SetActive('yes')", "true or false"},
        {"Record.New('MsgPetInfo').level = -1", "from 0 to"},
        {"Record.New('MsgPetInfo').petObjId = 2.0^60", "an integer"},
        {"return Record.New('MsgPetInfo').levle", "no field levle"},
        {"Record.New('MsgCommonMsgReq').repeatedValue1[1] = 2", "ndex"},
        {"GameMgr.Instance():RegisterGameModule({})", "IGameModule"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&] { Lua(source); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(message), HasSubstr("test:1"))))
            << source;
    }
    Lua("gone = Node.Create('n'); gone:Destroy()");
    // A frame passes between the destruction and the question, so the answer does not depend on
    // whether Destroy acts at once.
    Step();
    EXPECT_FALSE(Lua("return IsAlive(gone)").As<bool>());
    EXPECT_THAT([] { Lua("gone:Name()"); }, ThrowsMessage<Error>(HasSubstr("destroyed")));
}

TEST_F(Scripts, RecordsAreSharedAndIdsKeepEveryBit) {
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    // The value needs all 64 bits: its top bit is set and its lowest is 1. A double would round
    // it, and Lua's signed integer holds it as a negative number, so it returns intact only with
    // its bits unchanged.
    pet->petObjId = 0xFEDC'BA98'7654'3211;
    const ScriptValue raise =
        Lua("return function(a, b) assert(a == b); a.level = a.level + 5; return a.petObjId end");
    EXPECT_EQ(raise(pet, pet).As<std::uint64_t>(), pet->petObjId);
    EXPECT_EQ(pet->level, 5U);

    // The list goes from {1, 2} to {1, 2, 3} and then to {2, 3}: RemoveAt counts from 1, as Lua
    // does. Read back through the second field, it gives 2 + 3 = 5 for param1. The values checked
    // below have outlived a garbage collection.
    const auto request = Lua(R"(
        local request = Record.New("MsgCommonMsgReq", { repeatedValue1 = { 1, 2 } })
        request.repeatedValue1:Add(3)
        request.repeatedValue1:RemoveAt(1)
        request.repeatedValue2 = request.repeatedValue1
        for _, value in ipairs(request.repeatedValue2) do request.param1 = request.param1 + value end
        collectgarbage()
        return request)")
                             .As<Ref<MSG::MsgCommonMsgReq>>();
    EXPECT_THAT(request->repeatedValue2, testing::ElementsAre(2, 3));
    EXPECT_EQ(request->param1, 5U);
}

TEST_F(Scripts, TasksWaitAndEndWithTheirOwnerOrTheirError) {
    // Three tasks overlap. The first belongs to owner and would wake at 2 s; the second wakes at 1
    // s and destroys owner, which ends the first before it can note "never"; the third waits for
    // the second to end, notes "after" and fails.
    Lua(R"(
        local owner = Node.Create("owner")
        StartTask(function() note("first"); WaitSeconds(2); note("never") end, owner)
        local slow = StartTask(function() WaitSeconds(1); note("slow"); owner:Destroy() end)
        StartTask(function() Await(slow); note("after"); error("stumbled") end))");
    RunFor(0.5F);
    EXPECT_EQ(Story(), "first ");
    RunFor(2);
    EXPECT_EQ(Story(), "slow after ");
    // An error inside a task has no caller to throw to. It goes to the log, where it must be
    // expected or it fails the test.
    test::ExpectError("stumbled");
}

TEST_F(Scripts, AModuleStaysRegisteredThoughTheScriptForgetsIt) {
    // After the collection the script has no reference of its own to the module; the registration
    // alone keeps it alive. Run unregisters the module from within its own call, so the second run
    // below finds it gone.
    Lua(R"(
        local Module = class("Hot.Module", IGameModule, ITimeModule)
        function Module:Run()
            note("run")
            GameMgr.Instance():UnRegisterGameModule(self)
        end
        GameMgr.Instance():RegisterGameModule(Module.New())
        collectgarbage())");
    GameMgr::Instance().Run();
    GameMgr::Instance().Run();
    EXPECT_EQ(Story(), "run ");
}

// A script's module, clock receiver or switched item is named by its script: its "ToString" without
// parameters, else its class's full name. The module registry's log names a failing module so.
TEST_F(Scripts, AModuleOfTheLibraryIsNamedByItsScript) {
    const std::vector<ScriptValue> objects = Lua(R"(
        local Told = class("Hot.ToldModule", IGameModule)
        function Told:ToString() return "the told module" end
        local Asking = class("Hot.AskingClock", ITimeModule)
        function Asking:ToString(format) return format end
        return { Told.New(), Asking.New(), class("Hot.Lamp", ISwitchObject).New() })")
                                                 .Elements();
    EXPECT_EQ(TextFormOf(*objects[0].Find<IGameModule>()), "the told module");
    EXPECT_EQ(TextFormOf(*objects[1].Find<ITimeModule>()), "Hot.AskingClock");
    EXPECT_EQ(TextFormOf(*objects[2].Find<ISwitchObject>()), "Hot.Lamp");

    Lua(R"(
        local Broken = class("Hot.Broken", IGameModule)
        function Broken:Run()
            GameMgr.Instance():UnRegisterGameModule(self)
            error("stumbled")
        end
        GameMgr.Instance():RegisterGameModule(Broken.New()))");
    GameMgr::Instance().Run();
    EXPECT_EQ(test::ExpectError("Hot.Broken.Run"), 1);
}

// So are its windows, behaviours, drag-drop items and table records; a behaviour without a "ToString" by its
// node's name and its class. The log of a failing behaviour names it so.
TEST_F(Scripts, AWindowBehaviourItemOrRecordOfTheLibraryIsNamedByItsScript) {
    const ScriptValue made = Lua(R"(
        local Told = class("Hot.ToldUI", BaseUI)
        function Told:ToString() return "the told window" end
        local Glow = class("Hot.Glow", Component)
        function Glow:Update() error("flickered") end
        local Grip = class("Hot.Grip", DragDropItem)
        function Grip:ToString() return "the grip" end
        return { Told.New(), class("Hot.Crate", ConfigBase).New(), function(node)
            node:AddComponent(Grip)
            return node:AddComponent(Glow)
        end })");
    EXPECT_EQ(TextFormOf(*made.Get(1).Find<BaseUI>()), "the told window");
    EXPECT_EQ(TextFormOf(*made.Get(2).Find<ConfigBase>()), "Hot.Crate");

    const Handle<Node> lamp = Node::Create("Lamp");
    EXPECT_EQ(TextFormOf(*made.Get(3)(lamp).Find<Component>()), "Lamp (Hot.Glow)");
    EXPECT_EQ(TextFormOf(*lamp->Get<DragDropItem>()), "the grip");
    Step();
    EXPECT_EQ(test::ExpectError("Lamp (Hot.Glow) on"), 1);
}

TEST_F(Scripts, AScriptsGoodAnswersForItsOwnLimit) {
    const Ref<IStoreItemInfo> limited = Lua(R"(
        local Good = class("Hot.LimitedGood", IStoreItemInfo)
        function Good:IsBuyCntLimit() return true end
        function Good:GetLeftCnt() return 2 end
        return Good.New())")
                                            .Find<IStoreItemInfo>();
    ASSERT_TRUE(limited);
    EXPECT_TRUE(limited->IsBuyCntLimit());
    EXPECT_EQ(limited->GetLeftCnt(), 2U);
    const Ref<IStoreItemInfo> silent =
        Lua(R"(return class("Hot.SilentGood", IStoreItemInfo).New())").Find<IStoreItemInfo>();
    EXPECT_FALSE(silent->IsBuyCntLimit());
    EXPECT_EQ(silent->GetLeftCnt(), 0U);
}

TEST_F(Scripts, AHandlerGetsItsClassesOwnOperationWhenTheScriptLacksItOrCallsItsBase) {
    Step();
    // Noted calls its base with a dot and passes self by hand; with a colon the class itself would
    // become self. Plain lacks OnGetRankRes, so the C++ operation runs for it directly.
    const ScriptValue classes = Lua(R"(
        local Plain = class("Hot.PlainRanks", ICommonPvpRankUIHandler)
        function Plain:Refresh() note("refresh") end
        function Plain:GetRankReq() note("ask") end
        local Noted = class("Hot.NotedRanks", Plain)
        function Noted:OnGetRankRes(refresh)
            note("reply")
            ICommonPvpRankUIHandler.OnGetRankRes(self, refresh)
        end
        return { Plain.New(), Noted.New() })");
    for (const ScriptValue& handler : classes.Elements()) {
        const Ref<ICommonPvpRankUIHandler> ranks = handler.Find<ICommonPvpRankUIHandler>();
        ASSERT_TRUE(ranks);
        ranks->OnGetRankRes(true);
        // The reply was noted: no new request within the minute.
        EXPECT_FALSE(ranks->AutoRefresh());
    }
    // Each handler notes two refreshes. Noted puts "reply" in front, since its own method runs
    // before it calls the base. No "ask" appears, so no request went out through GetRankReq.
    EXPECT_EQ(Story(), "refresh refresh reply refresh refresh ");
}

TEST_F(Scripts, APetSelectorChangesTheChosenIdsItIsGivenAndTellsWhetherItDid) {
    // OnAdd works on the caller's list: #selected is 1, so the new id goes to index 2 and {4}
    // becomes {4, 2^60}. The return value is a separate answer.
    const Ref<ICommonPetSelector> selector = Lua(R"(
        local Selector = class("Hot.AddingSelector", ICommonPetSelector)
        function Selector:OnAdd(selected, pet)
            selected[#selected + 1] = pet.petObjId
            return true
        end
        function Selector:OnRemove(selected, pet) return false end
        return Selector.New())")
                                                 .Find<ICommonPetSelector>();
    ASSERT_TRUE(selector);
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->petObjId = 1ULL << 60;
    ICommonPetSelector::PetIds selected{4};
    EXPECT_TRUE(selector->OnAdd(selected, pet));
    EXPECT_EQ(selected, (ICommonPetSelector::PetIds{4, 1ULL << 60}));
    EXPECT_FALSE(selector->OnRemove(selected, pet));
    EXPECT_EQ(selected.Count(), 2);
}

TEST_F(Scripts, AFollowViewOfTheLibraryIsAskedByName) {
    const Ref<IFollowView> view = Lua(R"(
        local View = class("Hot.NotedView", IFollowView)
        function View:DoRun() note("run") end
        return View.New())")
                                      .Find<IFollowView>();
    ASSERT_TRUE(view);
    view->DoRun();
    view->DoIdle();
    EXPECT_EQ(Story(), "run ");
}

TEST_F(Scripts, BehavioursAreComponentsOfTheirNode) {
    // Lua gives each round of the loop its own `hook`, so each closure notes its own name. Fast
    // defines none of the hooks and inherits them from Spinner. Its AddComponent counts two
    // components before the Label is added, and then finds the Label as the Widget it derives
    // from.
    Lua(R"(
        local Spinner = class("Hot.Spinner", Component)
        for _, hook in ipairs({ "Awake", "OnEnable", "Start", "OnDisable", "OnDestroy" }) do
            Spinner[hook] = function(self) note(hook) end
        end
        function Spinner:Update() self:GetNode():Destroy() end
        local Fast = class("Hot.Fast", Spinner)
        function Fast.AddComponent(node)
            node:AddComponent(class("Hot.Other", Component))
            local added = node:AddComponent(Fast)
            assert(node:GetComponent(Spinner) == added and #node:GetComponents(Component) == 2)
            assert(node:AddComponent(Label) == node:GetComponent(Widget))
            return added
        end)");
    EXPECT_TRUE(ILApp::Instance().AddComponent(Node::Create("top"), "Fast").Find<Component>());
    Step(2);
    EXPECT_EQ(Story(), "Awake OnEnable Start OnDisable OnDestroy ");
}

TEST_F(Scripts, ADragDropItemReachesItsBaseOnce) {
    const Handle<Node> page = Build(R"(<Node name="Page">
        <ColorRect name="Item" size="100 100"/><ColorRect name="Slot" size="100 100" at="300 0" touchable="true"/></Node>)");
    // The chunk returns a function, called at once with the node that gets the item. If the
    // override's call to its base landed in the override again, the note would appear more than
    // once.
    Lua(R"(
        local Item = class("Hot.Item", DragDropItem)
        function Item:OnDragDropRelease(surface)
            note(self:GetNode():Name() .. ">" .. surface:Name())
            DragDropItem.OnDragDropRelease(self, surface)
        end
        return function(node) node:AddComponent(Item) end)")(page->Find("Item"));
    DragTo(page->Find("Item"), page->Find("Slot"));
    EXPECT_EQ(Story(), "Item>Slot ");
    EXPECT_EQ(page->Find("Item")->LocalPosition().x, 0);
}

TEST_F(Scripts, ALostFocusEndsADragWhateverTheItemsScriptDoes) {
    const Handle<Node> page = Build(R"(<Node name="Page">
        <ColorRect name="Item" size="100 100"/><ColorRect name="Slot" size="100 100" at="300 0" touchable="true"/></Node>)");
    Lua(R"(
        local Item = class("Hot.Item", DragDropItem)
        function Item:OnDragEnd() note("end") end
        function Item:OnDragDropRelease(surface)
            note(surface and surface:Name() or "none")
            DragDropItem.OnDragDropRelease(self, surface)
        end
        return function(node) node:AddComponent(Item) end)")(page->Find("Item"));
    const auto item = page->Find("Item")->Get<DragDropItem>();
    const Vec2 start = TouchPoint(page->Find("Item"));
    TouchDown(start);
    for (const float x : {40.0F, 150.0F, 300.0F}) {
        TouchMove(start + Vec2(x, 0));
        Step();
    }
    ASSERT_TRUE(item->IsDragging());
    // Losing the focus ends the drag as a release over nothing: "none" is noted although the
    // finger stands 300 to the right, over the slot. Then "end" follows and the item returns.
    Application::SetFocused(false);
    Step();
    Application::SetFocused(true);
    EXPECT_FALSE(item->IsDragging());
    EXPECT_EQ(Story(), "none end ");
    EXPECT_EQ(page->Find("Item")->LocalPosition().x, 0);
}

TEST_F(Scripts, TableRecordsAreKeyedAndFilledByTheirClass) {
    // The blank first line stands before the header. Two rows have the key 7 and the first stays:
    // Moss with 40, not Late with 1. "7" becomes a number key and "swamp" a string key. The early
    // pcall yields false, and the assignment keeps just that first result. Plain names no key
    // column, so ID serves, and nothing sets name on its record, hence nil.
    Lua(R"(
        local Boss = class("Hot.Boss", ConfigBase)
        function Boss:GetFirstKeyName() return "Key" end
        function Boss:LoadByLine(row)
            -- The readers have the row only once the base has been given it.
            self.readEarly = pcall(self.GetInt, self, "Power")
            ConfigBase.LoadByLine(self, row)
            self.name, self.power = row.Name, self:GetInt("Power")
        end
        local bosses = Boss:FilleConfig("\nName\tKey\tPower\nMoss\t7\t40\nLate\t7\t1\nFen\tswamp\t55\n", "Boss")
        note(bosses[7].name .. bosses[7].power .. bosses.swamp.name)
        note(tostring(bosses[7].readEarly))
        local Plain = class("Hot.Plain", ConfigBase)
        local plains = Plain:FilleConfig("\nName\tID\nMoss\t3\n", "Plain")
        note(tostring(plains[3] ~= nil) .. " " .. tostring(plains[3].name)))");
    EXPECT_EQ(Story(), "Moss40Fen false true nil ");
}

TEST_F(Scripts, TheExpeditionsBoxAndLayerToolsAnswerScripts) {
    // The boxes are out of order by PassLevel: 10, 3, 6. Level 9 gets the box with the highest
    // level not above it, number 3 with 6; level 2 lies below the lowest and gets nil.
    test::FillTable<ExpeditionRwdBoxConfigMgr>("ID|PassLevel|GetGold", {"1|10|5", "2|3|7", "3|6|9"});
    test::FillTable<ExpeditionLayerRwdConfigMgr>("Layer|BackGroundMusic", {"2|cave", "1|meadow"});
    Lua(R"(
        local box = ExpeditionRwdBoxConfigTool.GetByPassLevel(9)
        note(box.ID .. " " .. box.PassLevel .. " " .. #box.rwdCfgMgr:GetRewardItemList())
        note(#ExpeditionRwdBoxConfigTool.GetSortedConfigs() .. " " .. tostring(ExpeditionRwdBoxConfigTool.GetByPassLevel(2)))
        note(ExpeditionLayerRwdConfigTool.GetSortedCfgs()[1].BackGroundMusic))");
    EXPECT_EQ(Story(), "3 6 1 3 nil meadow ");
}

TEST_F(Scripts, AWindowOpensTakesATapAndSendsAMessage) {
    UIRoot::Create("UI Root");
    const auto packed = Assets::FolderResolver(WM_CONTENT_DIR "/bundles");
    // One bundle is made up in memory; requests for others go on to the content folder's resolver,
    // which the lambda keeps by value.
    Assets::SetResolver([packed](const std::string& bundle) {
        const char* xml = "<Window><Button name='Wave' size='100 100'/><Label name='Count'/></Window>";
        return bundle == "ui/waveui" ? MakeRef<AssetBundle>(bundle, AssetBundle::Files{{"waveui.xml", xml}})
                                     : packed(bundle);
    });
    UIMgr::Instance().SetInited();
    SceneLoop::On(SceneLoop::Phase::Input).Add(nullptr, [] { UIMgr::Instance().Run(); });
    sandbox::GameServer server;
    NetMgr::Instance().Init();
    NetMgr::Instance().Connect(server.kAddress, server.Port(sandbox::ServerRole::Login));
    test::Settle(server);
    // OnPreOpen keeps its registration for the sync message in self.answers, and OnPreClose
    // cancels it. The two belong together: without the cancel, a closed window would go on
    // answering.
    Lua(R"(
        local WaveUI = singleton("Hot.WaveUI", BaseUI)
        function WaveUI:Show() self:SetVisible(true) end
        function WaveUI:OnInitUICtrl()
            self:OnClick("Wave", function()
                NetMgr.Instance():SendMsg(MsgTypes.MSG_COMMONMSG_REQ, Record.New("MsgCommonMsgReq", { type = 42 }))
            end)
        end
        function WaveUI:OnPreOpen()
            BaseUI.OnPreOpen(self)
            note("opened")
            self.answers = NetMgr.Instance():RegMsgAction(MsgTypes.MSG_COMMONMSG_SYNC, "MsgCommonMsgSync",
                function(sync) self:Bind("Count", Label):SetText("waves: " .. sync.param1) end)
        end
        function WaveUI:OnPreClose() self.answers:Cancel() end)");

    const Handle<BaseUI> window = UIMgr::Instance().GetUI("WaveUI");
    EXPECT_EQ(ILObjectModel::GetSingleInstance<BaseUI>("WaveUI").Get(), window.Get());
    ILObjectModel::GetSingleInstance("WaveUI").Invoke("Show");
    RunFor(1);
    EXPECT_EQ(Story(), "opened ");
    Tap(window->GetSceneNode()->Find("Wave"));
    test::Settle(server);
    EXPECT_EQ(server.Wire().Last<MSG::MsgCommonMsgReq>(MSG_COMMONMSG_REQ)->type, 42U);

    MSG::MsgCommonMsgSync sync;
    // The first round delivers 1 to the open window and then closes it. The second delivers 2
    // after the registration was cancelled, so the label still reads "waves: 1".
    for (sync.param1 = 1; sync.param1 <= 2; ++sync.param1) {
        test::Deliver(MSG_COMMONMSG_SYNC, sync);
        window->SetVisible(false);
        RunFor(1);
    }
    EXPECT_EQ(window->GetSceneNode()->Get<Label>("Count")->Text(), "waves: 1");
}

}  // namespace
}  // namespace wm
