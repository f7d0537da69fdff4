/*
 * Drives the whole facade: how it registers and finds modules, in what order it tells them of
 * login, resume and logout, what a logout clears, and which device facts its executor carries.
 * Recorder modules write each call into one shared list, which the tests compare as a sequence.
 * Modules have to be set before the facade is first asked for, and login then runs over frames, so
 * the tests wait for it with RunUntil.
 */
#include "backend/BackendServer.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/EventMethods.h"
#include "backend/UserMethods.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

namespace {

// Shared by all recorders, so that the order between modules can be seen. It outlives a test and
// is emptied only where a test calls clear().
QStringList calls;

/// Notes every slot it is given, under its name.
class Recorder : public CorvaneMethods<> {
public:
    explicit Recorder(QString name) : _name(std::move(name)) {}
    void Start() override { calls.append(_name + ".Start"); }
    void OnLogin(const LoginResult& result) override
    {
        // The executor's session is noted along with the result: a module told before the executor
        // was filled would leave a different text here.
        calls.append(Format("{0}.OnLogin({1}, executor {2})", _name, result.UserId, QueueExecutor->Session));
    }
    void OnLogout(bool clear) override { calls.append(Format("{0}.OnLogout({1})", _name, clear)); }
    void TryRefreshData() override { calls.append(_name + ".TryRefreshData"); }

private:
    QString _name;
};

// Fixes the name, so a class derived from it also writes its entries as "Listener".
class Listener : public Recorder {
public:
    Listener() : Recorder("Listener") {}
};

// Adds nothing to its base on purpose: the registered object is a Listener by inheritance, which
// lets a test show that Get goes by the exact class.
class LateListener : public Listener {};

// Stands outside the module hierarchy, so a module can be found by it only through what the object
// implements.
class Pinger {
public:
    virtual ~Pinger() = default;
};

class PingingRecorder : public Recorder, public Pinger {
public:
    PingingRecorder() : Recorder("Pinging") {}
};

} // namespace

TEST(Facade, RegistersItsModulesByExactClassAndTellsThemInOrder)
{
    BackendServer server;
    // No user is stored in this test, so the player comes from the identify answer, wrapped in a
    // list of users, before the login.
    server.On("user/identify",
              QByteArray(R"({"status":"OK","users":[{"user":)") + BackendServer::Player(7, "auto_k3") + "}]}");
    server.On("user/login", BackendServer::Player(7, "auto_k3"));
    server.On("game/common/settings", QByteArray(R"({"status":"OK"})"));
    CorvaneModules modules = CorvaneModules::Default();
    // The order in this list is the order in which the recorders are later called.
    modules.additionalMethods = {std::make_shared<LateListener>(), std::make_shared<PingingRecorder>()};
    Corvane::SetModules(modules);

    Corvane* corvane = Corvane::Instance();
    EXPECT_NE(corvane->Get<CommonMethods>(), nullptr);
    EXPECT_NE(corvane->Get<EventMethods>(), nullptr);
    EXPECT_NE(corvane->Get<LateListener>(), nullptr);
    {
        CapturedLog log;
        EXPECT_EQ(corvane->Get<Listener>(), nullptr); // registered only as the class it is
        EXPECT_TRUE(log.Contains("[Corvane] Methods Listener not found!"));
        // No module implements std::string, so this is the case of an interface that is not found:
        // null and a line in the log.
        EXPECT_EQ(corvane->GetInterface<std::string>(), nullptr);
        EXPECT_TRUE(log.Contains("Interface"));
    }
    // Pinger is the second base, so its address may differ from that of the object. The comparison
    // converts the right side to Pinger* first, which makes the two equal.
    EXPECT_EQ(corvane->GetInterface<Pinger>(), corvane->Get<PingingRecorder>());
    EXPECT_EQ(corvane->GetInterface<IUserMethods>(), corvane->Get<UserMethods>());

    ASSERT_TRUE(RunUntil([&] { return corvane->IsLoggedIn(); }));
    // Every module hears of the login after the executor has the session.
    EXPECT_EQ(calls, QStringList({"Listener.Start", "Pinging.Start", "Listener.OnLogin(7, executor s-7)",
                                  "Pinging.OnLogin(7, executor s-7)"}));

    calls.clear();
    // Pausing tells the modules nothing; the refresh belongs to the return from the pause.
    Lifecycle::Pause(true);
    EXPECT_TRUE(calls.isEmpty());
    Lifecycle::Pause(false);
    EXPECT_EQ(calls, QStringList({"Listener.TryRefreshData", "Pinging.TryRefreshData"}));
}

TEST(Facade, LogoutWithClearingEmptiesBothStoresAndTheSessionBeforeTheCallback)
{
    BackendServer server;
    server.On("user/identify",
              QByteArray(R"({"status":"OK","users":[{"user":)") + BackendServer::Player(7, "auto_k3") + "}]}");
    server.On("user/login", BackendServer::Player(7, "auto_k3"));
    // The answer has a property so that the arrival of the settings can be observed. The test
    // waits for it below, which puts login and settings behind it before anything is cleared.
    server.On("game/common/settings", QByteArray(R"({"status":"OK","properties":[{"key":"A","value":"1"}]})"));
    CorvaneModules modules = CorvaneModules::Default();
    modules.additionalMethods = {std::make_shared<LateListener>()};
    Corvane::SetModules(modules);
    Corvane* corvane = Corvane::Instance();
    ASSERT_TRUE(RunUntil([&] { return corvane->Get<CommonMethods>()->SettingsData().HasProperties(); }));
    // One entry in each store, because the two are cleared separately and both must be checked.
    corvane->Persistence()->Put("note", QString("kept"));
    corvane->CachePersistence()->Put("cache_note", QString("kept"));

    {
        // Without clearing, every file stays.
        bool done = false;
        corvane->Logout(false, false, false, false, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        EXPECT_TRUE(corvane->Persistence()->Contains("note"));
        EXPECT_TRUE(QFile::exists(Profile::Path("corvane/CorePlayerData")));
    }
    ASSERT_TRUE(RunUntil([&] { return true; }));
    // Drops the start, the login and the first logout, so that only the clearing logout is
    // compared.
    calls.clear();
    bool done = false;
    // The callback writes into the same list as the modules, which proves that it runs after they
    // were told.
    corvane->Logout(true, true, true, true, [&] {
        calls.append("callback");
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }));

    EXPECT_EQ(calls, QStringList({"Listener.OnLogout(True)", "callback"}));
    EXPECT_TRUE(corvane->Persistence()->Keys().isEmpty());
    EXPECT_TRUE(corvane->CachePersistence()->Keys().isEmpty());
    EXPECT_FALSE(corvane->IsLoggedIn());
    EXPECT_EQ(corvane->QueueExecutor()->UserId, 0);
    // The stored user has to go too, or the next start could log the same player in again.
    EXPECT_FALSE(corvane->Get<UserMethods>()->HasLocalUserData());
    EXPECT_FALSE(corvane->Get<CommonMethods>()->SettingsData().HasProperties());
}

TEST(Facade, ASecondFacadeFromAReloadedSceneDestroysItselfAndTheFirstRunsOn)
{
    BackendServer server;
    Corvane* first = Corvane::Instance();
    CapturedLog log;
    // QPointer turns null when its object is deleted, so the test can ask about the second facade
    // after it has gone.
    QPointer<Corvane> second = Spawn<Corvane>(Stage::At(Layer::Scene));
    RunFrames(2);
    EXPECT_TRUE(log.Contains("A scene containing Corvane was reloaded"));
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(Corvane::Instance(), first);
    // The second facade's end must not take the executor of the first one with it.
    EXPECT_NE(first->QueueExecutor(), nullptr);
}

TEST(Facade, TheHeaderCarriesTheDeviceFactsAndTheUserAgent)
{
    BackendServer server;
    Corvane* corvane = Corvane::Instance();
    const QueueExecutor& executor = *corvane->QueueExecutor();
    EXPECT_EQ(executor.ApiUrl, BackendServer::Url);
    EXPECT_EQ(executor.DeviceId, "device-1");
    EXPECT_EQ(executor.Locale, "en_GB");
    EXPECT_EQ(executor.TimeZoneId, "Europe/London");
    EXPECT_EQ(executor.Platform, "android");
    // The version is taken from Utils instead of being written out, so a new version does not
    // break the test.
    EXPECT_EQ(executor.UserAgent, "Android/Lettaro/" + corvane->Utils()->GetVersion());
    EXPECT_EQ(executor.ClientGeneratedId, QString());
    EXPECT_EQ(executor.ApplicationKey, "lettaro-test");
}
