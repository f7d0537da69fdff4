#include "app/Game.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/EventMethods.h"
#include "backend/UserMethods.h"
#include "backend/commerce/CommerceMethods.h"
#include "engine/core/Files.h"
#include "platform/Network.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "support/Testing.h"

#include <QDir>

#include <SQLiteCpp/SQLiteCpp.h>

// The real game against its real, built-in server, over several runs of the game on one profile.

namespace {

/// Starts the game on the phase's profile and accepts the terms of service whenever they are shown, as a new
/// player does before the game registers them.
UserMethods& StartGame()
{
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile)}, QSize(375, 667));
    Corvane* backend = Corvane::Existing();
    Require(backend, "The game should have made its backend");
    AcceptTermsWhenShown();
    return *backend->Get<UserMethods>();
}

/// The push token that the server holds for the profile's player.
QString PushToken(const QString& profile)
{
    SQLite::Database store((profile + "/server/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement token(store, "SELECT token FROM pushTokens");
    return token.executeStep() ? QString::fromStdString(token.getColumn(0).getString()) : QString();
}

QString UserIdFile()
{
    return qEnvironmentVariable(PhaseProfile) + "/test-user-id";
}

} // namespace

TEST(Account, ARestartLogsInAtOnceAndADeviceWithoutItsFilesGetsItsAccountBack)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("AccountPhase.FirstStart", profile), 0);
    const QString firstToken = PushToken(profile);
    ASSERT_EQ(RunPhase("AccountPhase.Restart", profile), 0);
    EXPECT_FALSE(firstToken.isEmpty());
    EXPECT_NE(PushToken(profile), firstToken); // every login polls for pushes with a token of its own
    // The client's stores go; the device id and the server stay.
    ASSERT_TRUE(QDir(profile + "/corvane").removeRecursively());
    QDir(profile + "/cache").removeRecursively();
    ASSERT_TRUE(QFile::exists(profile + "/device-id"));
    ASSERT_EQ(RunPhase("AccountPhase.Recovered", profile), 0);
}

TEST(AccountPhase, FirstStart)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Account";
    CapturedLog log;
    UserMethods& user = StartGame();
    ASSERT_TRUE(RunUntil([] { return Corvane::Existing()->IsLoggedIn(); }, 30));
    EXPECT_TRUE(log.Contains("identify"));
    EXPECT_TRUE(user.CorePlayerData().GetUsername().startsWith("auto_")) << user.CorePlayerData().GetUsername();

    auto* common = Corvane::Existing()->Get<CommonMethods>();
    ASSERT_TRUE(RunUntil([&] { return common->SettingsData().Get() != nullptr; }, 30));
    EXPECT_TRUE(RunUntil([] { return UserStateUtil::UserStatesSet(); }, 30));

    auto* commerce = Corvane::Existing()->Get<CommerceMethods>();
    QList<qint32> currencies;
    for (const auto& wallet : Await(commerce->RequestGetAllBalancesBatch()))
        currencies.append(wallet->Currency());
    QStringList seen;
    for (const qint32 currency : currencies)
        seen.append(ToText(currency));
    EXPECT_TRUE(currencies.contains(1) && currencies.contains(10) && currencies.contains(30)) << seen.join(",");
    RunSeconds(2); // the push token reaches the server
    ASSERT_TRUE(Files::Write(UserIdFile(), QByteArray::number(user.GetUserId())));
}

TEST(AccountPhase, Restart)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Account";
    CapturedLog log;
    UserMethods& user = StartGame();
    ASSERT_TRUE(RunUntil([] { return Corvane::Existing()->IsLoggedIn(); }, 30));
    EXPECT_FALSE(log.Contains("identify")) << log.Text();
    RunSeconds(2); // the push token reaches the server
    EXPECT_EQ(QByteArray::number(user.GetUserId()), Files::Read(UserIdFile()).value_or(""));
}

TEST(AccountPhase, Recovered)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Account";
    UserMethods& user = StartGame();
    ASSERT_TRUE(RunUntil([] { return Corvane::Existing()->IsLoggedIn(); }, 30));
    EXPECT_EQ(QByteArray::number(user.GetUserId()), Files::Read(UserIdFile()).value_or(""));
}

TEST(Account, RequestsMadeOfflineReachTheServerOnceEachAndInOrderAfterARestart)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("AccountPhase.OfflineThenKilled", profile), 0);
    ASSERT_EQ(RunPhase("AccountPhase.BackOnline", profile), 0);

    SQLite::Database store((profile + "/server/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement read(store, "SELECT name FROM events WHERE name LIKE 'offline_%' ORDER BY id");
    QStringList names;
    while (read.executeStep())
        names.append(QString::fromStdString(read.getColumn(0).getString()));
    EXPECT_EQ(names, (QStringList{"offline_first", "offline_second"}));
}

TEST(AccountPhase, OfflineThenKilled)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Account";
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Corvane::Existing()->IsLoggedIn(); }, 30));
    Network::SetOffline(true);
    auto* events = Corvane::Existing()->Get<EventMethods>();
    events->Requests->LogCustomEvents({BatchedEventData("offline_first", {})});
    events->Requests->LogCustomEvents({BatchedEventData("offline_second", {})});
    RunSeconds(2);
    // Killed: nothing is shut down, nothing more is written.
    KillTheGame();
}

TEST(AccountPhase, BackOnline)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Account";
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Corvane::Existing()->IsLoggedIn(); }, 30));
    RunSeconds(3); // the stored requests go first
}
