/*
 * Calls script objects, static classes and enumerations from C++ by name, and checks what a caller
 * gets when the name, the parameter count or the result's type does not fit. Each test starts its
 * own library text, which works because the library state is made new after each test; within a
 * process the first start would otherwise hold. The last tests check that rule itself, for starts
 * that succeed and starts that fail.
 */
#include <gmock/gmock.h>

#include "core/game_mgr.h"
#include "hotupdate/hot_app.h"
#include "hotupdate/il_object_model.h"
#include "hotupdate/il_static_class_model.h"
#include "support/log_check.h"

namespace wm {
namespace {

// A fatal assertion needs a function that returns void. It ends this function alone: the calling
// test goes on after a failed start.
void Start(std::string_view library) {
    ASSERT_TRUE(ILApp::Instance().Start(library));
}

TEST(ScriptHandles, WhatIsMissingDoesNothingBeforeAndAfterTheStart) {
    const auto callTheGuild = [] {
        const ILObjectModel guild = ILObjectModel::GetSingleInstance("ConsortiaMgr");
        EXPECT_FALSE(guild.Invoke("Show", 3, "text", [] {}));
        EXPECT_EQ(guild.GetMethodReturn<std::string>("GetConsortiaName"), "");
        EXPECT_EQ(guild.GetFieldValue<int>("level"), 0);
        EXPECT_FALSE(ILObjectModel::GetSingleInstance<IGameModule>("ConsortiaMgr"));
        EXPECT_FALSE(ILObjectModel::Create("Room", 1));
        EXPECT_FALSE(ILApp::Instance().CreateILObject<IGameModule>("Handler"));
        EXPECT_TRUE(ILApp::Instance().InvokeStatic("ConsortiaTool", "EnterConsorita").IsNil());
        EXPECT_TRUE(HotApp::IsModuleFinished());
    };
    callTheGuild();
    Start("");
    callTheGuild();
}

TEST(ScriptHandles, CallsGoByNameAndParameterCountAndDoNotReenter) {
    Start(R"(
        local Base = class("Hot.Base")
        Base.kind = "base"
        function Base:Add(a, b) return a + b + self.bonus end
        local Mgr = singleton("Hot.Mgr", Base)
        function Mgr:Construct() self.bonus = 100; self.changed = Delegate() end
        function Mgr:Show(tab) end
        function Mgr:Refresh(inner) return inner() end
        function Mgr:Divide(by) return 10 // by end
        function Mgr:get_Title() self.changed(7); return "Guild" end)");
    const ILObjectModel mgr = ILObjectModel::GetSingleInstance("Mgr");
    EXPECT_EQ(mgr.GetMethodReturn<int>("Add", 1, 2), 103);
    EXPECT_THROW(mgr.GetMethodReturn<bool>("Add", 1, 2), Error);
    EXPECT_EQ(mgr.GetFieldValue<int>("bonus"), 100);
    EXPECT_EQ(mgr.GetFieldValue<std::string>("kind"), "base") << "inherited";
    EXPECT_EQ(mgr.GetFieldValue<int>("missing"), 0);

    // Show takes one parameter, so the call without arguments misses. After that miss the same
    // handle also misses with the right count, while a handle made anew from the same object finds
    // the method.
    EXPECT_FALSE(mgr.Invoke("Show"));
    EXPECT_FALSE(mgr.Invoke("Show", 1));
    EXPECT_TRUE(ILObjectModelExtensions::AsILModel(mgr.Instance()).Invoke("Show", 1));

    // Runs while Refresh is still active and calls it again through another handle, found by the
    // full name. The inner call is refused, and its false becomes the outer call's result.
    const auto again = [] {
        return ILObjectModel::GetSingleInstance("Hot.Mgr", false).Invoke("Refresh", [] {});
    };
    EXPECT_EQ(mgr.TryInvoke<bool>("Refresh", again), false);
    EXPECT_THROW(mgr.Invoke("Divide", 0), Error);
    // Integer division by zero raises an error in Lua. This call shows that the failed one did not
    // leave Divide marked as running: 10 // 5 gives 2.
    EXPECT_EQ(mgr.GetMethodReturn<int>("Divide", 5), 2);

    int heard = 0;
    const ScriptValue listener = [&](int amount) { heard += amount; };
    mgr.AddDelegate("changed", listener);
    EXPECT_EQ(mgr.GetPropertyValue<std::string>("Title"), "Guild");
    mgr.RemoveDelegate("changed", listener);
    mgr.GetPropertyValue<std::string>("Title");
    EXPECT_EQ(heard, 7);
}

TEST(ScriptHandles, ASingletonThatIsNotThereYetIsAskedForAgainAndThenKept) {
    Start(R"(
        Hot.Late = { asked = 0 }
        function Hot.Late.get_Instance()
            Hot.Late.asked = Hot.Late.asked + 1
            if Hot.Late.asked > 1 then Hot.Late.object = Hot.Late.object or {} end
            return Hot.Late.object
        end)");
    // The first request raises asked to 1 and gets nothing, the second raises it to 2 and gets the
    // object. The third, by full name, is answered without asking the script, so the count stays
    // at 2.
    EXPECT_FALSE(ILObjectModel::GetSingleInstance("Late"));
    const ILObjectModel late = ILObjectModel::GetSingleInstance("Late");
    ASSERT_TRUE(late);
    EXPECT_TRUE(ILObjectModel::GetSingleInstance("Hot.Late", false));
    EXPECT_EQ(ILStaticClassModel::Get("Late").GetFieldValue<int>("asked"), 2);
}

TEST(ScriptHandles, StaticClassesAndEnumerations) {
    Start(R"(
        Hot.eTab = { Info = 4 }
        Hot.Tool = { Title = "Hall", Count = 3 }
        function Hot.Tool.Depth(n, deeper) return n == 0 and 0 or 1 + deeper(n - 1) end)");
    ILStaticClassModel& tool = ILStaticClassModel::Get("Tool");
    EXPECT_EQ(tool["Title"], "Hall");
    EXPECT_EQ(tool["Count"], "");
    // Declared before it is assigned because the lambda passes depth to itself. Unlike the
    // object's Refresh above, a static method may be entered again: Depth adds 1 for 3, 2 and 1
    // and ends with 0.
    Callback<int(int)> depth;
    depth = [&](int n) { return tool.GetMethodReturn<int>("Depth", n, depth); };
    EXPECT_EQ(depth(3), 3);
    EXPECT_TRUE(ILApp::Instance().InvokeStatic("Tool", "Depth", 0).IsNil());
    EXPECT_EQ(ILEnumModel::Get("eTab")["Info"], 4);
    EXPECT_EQ(ILEnumModel::Get("eTab")["Bank"], -1);
    EXPECT_THROW(ILEnumModel::Get("eOther"), Error);
}

TEST(ScriptHandles, TheFirstLibraryThatStartsWins) {
    Start("Hot.First = { AutoInit = true, Init = function() Hot.Initialised = {} end }");
    Start("Hot.Second = {}");
    EXPECT_TRUE(ILApp::Instance().HasType("Initialised"));
    EXPECT_FALSE(ILApp::Instance().HasType("Second"));
}

// A failed start is still the first: no later library runs in its place.
TEST(ScriptHandles, AFailedStartIsTheOnlyOne) {
    for (const char* broken : {"Hot.Broken = {}; this is no script",
                               "Hot.Broken = {}; Hot.HotApp = { Init = function() error('half-way') end }"}) {
        SCOPED_TRACE(broken);
        test::AllowErrors("The script library");
        // The first text does not parse, so none of it runs and Broken is not defined. The second
        // runs, defines Broken and fails later in Init, so Start returns true and the type stays.
        const bool loads = ILApp::Instance().Start(broken);
        ILApp::Instance().Start("Hot.Second = {}");
        EXPECT_FALSE(ILApp::Instance().HasType("Second"));
        // One that loads and then fails in its own start keeps its types.
        EXPECT_EQ(ILApp::Instance().HasType("Broken"), loads);
        // Drops the started library, or the second text would meet a start already made.
        ISingleton::ForgetAll();
    }
}

}  // namespace
}  // namespace wm
