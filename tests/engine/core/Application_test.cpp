// Program facts, the platform log switch and classes found by name.
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
// The base class under which the registry files the two modes below. The virtual destructor lets
// an object made by name be destroyed through a Mode pointer.
struct Mode {
    virtual ~Mode() = default;
    virtual int Stars() const = 0;
};
struct Mode_Race : Mode {
    int Stars() const override { return 3; }
};
struct Mode_Loop : Mode {
    int Stars() const override { return 1; }
};
}  // namespace
// The registered name is a free string and need not match the type's own name. `NameOf` gives this
// string back.
ENGINE_REGISTER_AS(Mode, Mode_Race, "RaceGameplay_Manager_Race")
ENGINE_REGISTER_AS(Mode, Mode_Loop, "RaceGameplay_Manager_Loop")

TEST(TypeRegistryTest, CreatesByNameUnderItsBaseOnly) {
    auto m = TypeRegistry::Create<Mode>("RaceGameplay_Manager_Race");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Stars(), 3);
    EXPECT_FALSE(TypeRegistry::Create<Mode>("RaceGameplay_Manager_Nope"));
    EXPECT_FALSE(TypeRegistry::Create<Component>("RaceGameplay_Manager_Race")) << "names are per base class";
    // The name is already taken by Mode_Race, so Register returns false and changes nothing: the
    // list below still has two entries, in order of registration. The extra parentheses keep the
    // macro from splitting at the template's comma.
    EXPECT_FALSE((TypeRegistry::Register<Mode, Mode_Loop>("RaceGameplay_Manager_Race"))) << "first registration wins";
    EXPECT_EQ(TypeRegistry::NamesOf<Mode>(), (std::vector<std::string>{"RaceGameplay_Manager_Race", "RaceGameplay_Manager_Loop"}));
    EXPECT_EQ(TypeRegistry::NameOf(typeid(Mode_Loop)), "RaceGameplay_Manager_Loop");
}

TEST(ApplicationTest, PersistentFolderFollowsXdgUnlessSet) {
    Application::SetPersistentDataPath("");
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(Application::persistentDataPath(), "/srv/data/" + Application::companyName() + "/" + Application::productName());
    Application::SetPersistentDataPath("");
    // Without XDG_DATA_HOME the folder falls back to .local/share under HOME. Company and product
    // are appended in both cases.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/" + Application::companyName() + "/" + Application::productName());
    // A path set by hand is used as it stands, with no company or product added.
    Application::SetPersistentDataPath("/tmp/elsewhere");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/elsewhere");
    EXPECT_FALSE(Application::version().empty());
    EXPECT_FALSE(Application::isEditor());
}

TEST(LogTest, SwitchOffSilencesEveryLevel) {
    testing_support::LogCapture log;
    Log::Warning("before");
    Log::SetEnabled(false);
    Log::Error("hidden");
    Log::Info("hidden");
    // The switch is global, so it must be on again before other tests capture the log.
    Log::SetEnabled(true);
    Log::Info("after");
    // Messages sent while the switch is off are dropped, not kept for later: only "before" and
    // "after" arrive.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[1].text, "after");
}
