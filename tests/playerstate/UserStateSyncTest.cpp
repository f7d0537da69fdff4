/*
 * Follows the private and public user records through login, merge, write-back and logout. A test
 * puts one copy on the device with KeepOnDevice and another into server.stored, starts the server
 * and waits for the merge and the expected number of writes. Until the merges have succeeded,
 * private changes stay on the device. Two tests make one side unreadable and check which copy
 * survives.
 */
#include "PlayerStateTesting.h"
#include "game/modes/EventPlayerState.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace {

// Keys under which the server holds the two records.
const QString Private = "private_client_read_write_type";
const QString Public = "public_client_read_write_type";

} // namespace

TEST(UserStateSync, TwoDivergedCopiesMergeKeepingTheProgressOfBoth)
{
    PlayerStateServer server;
    MvPrivateUserStateData device;
    device.CurrentLevel = 12;
    device.CompletedGameTutorial = true;
    device.Lootboxes.insert("box_old", 2);
    device.Shards = {{"shard_a", 3}, {"shard_b", 3}};
    device.EventRoundCompletion.insert("journey_1", false);
    // The device has the higher edit counter, 5 against 4, and its streak of 9 is the one expected
    // after the merge.
    device.DailyChallengeEditCounter = 5;
    device.DailyChallengeStreak = 9;
    device.PlayerLocale = LocaleUtil::LOCALE::de;
    device.CompleteEvents = {"e1", "e2"};
    // Versions have to be compared number by number: as plain text, 1.9.3 would sort above 1.10.0.
    device.HighestPlayedGameVersion = "1.10.0";
    device.UniqueFriendsMade = {"Ben"};
    server.KeepOnDevice(device);
    MvPublicUserStateData shown;
    shown.ChatPermissionLevel = -1;
    server.KeepOnDevice(shown);

    MvPrivateUserStateData other;
    other.CurrentLevel = 15;
    other.Shards = {{"shard_a", -1}, {"shard_b", 5}, {"shard_c", 2}};
    other.EventRoundCompletion.insert("journey_1", true);
    other.DailyChallengeEditCounter = 4;
    other.DailyChallengeStreak = 1;
    other.PlayerLocale = LocaleUtil::LOCALE::fr;
    other.CompleteEvents = {"e2", "e3"};
    other.HighestPlayedGameVersion = "1.9.3";
    other.UniqueFriendsMade = {"Cleo"};
    server.stored[Private] = QString::fromUtf8(ToJson(other));
    MvPublicUserStateData otherShown;
    otherShown.ChatPermissionLevel = 2;
    server.stored[Public] = QString::fromUtf8(ToJson(otherShown));

    bool announced = false;
    server.Start();
    // The merge is still pending when Start returns, so subscribing here is early enough to hear
    // the event.
    server.Module()->UserstatesMergedAndValidated.Subscribe(Owner::Process(), [&] { announced = true; });
    // Two writes are expected, one for each record.
    ASSERT_TRUE(RunUntil([&] { return server.Merged() && server.Writes() == 2; }));
    EXPECT_TRUE(announced);

    // The device now holds the merge, and the server received it back.
    const auto merged = UserStateUtil::Data();
    // The same checks run on the device's record and on the server's copy, so a merge that was
    // stored on one side only would fail.
    for (const auto& record : {*merged, server.OnServer<MvPrivateUserStateData>(Private)}) {
        EXPECT_EQ(record.CurrentLevel, 15);
        EXPECT_TRUE(record.CompletedGameTutorial);
        EXPECT_TRUE(record.Lootboxes.isEmpty()); // always the server's
        // A closed shard, -1, beats an open count of 3; otherwise the larger count wins, so 3 and
        // 5 give 5. A shard known to one side only is kept.
        EXPECT_EQ(record.Shards, (OrderedMap<QString, int>{{"shard_a", -1}, {"shard_b", 5}, {"shard_c", 2}}));
        // The device's false survives the server's true.
        EXPECT_FALSE(record.EventRoundCompletion.value("journey_1"));
        EXPECT_EQ(record.DailyChallengeStreak, 9);
        EXPECT_EQ(record.PlayerLocale, LocaleUtil::LOCALE::fr);
        // The lists are joined without repeats, the device's entries first.
        EXPECT_EQ(record.CompleteEvents, QList<QString>({"e1", "e2", "e3"}));
        EXPECT_EQ(record.HighestPlayedGameVersion, "1.10.0");
        EXPECT_EQ(record.UniqueFriendsMade, QList<QString>({"Ben", "Cleo"}));
        EXPECT_TRUE(record.Unlockables.value("TileBack_Classic")); // repaired on the way
        EXPECT_EQ(record.TutorialMigrationPhase, 3);
    }
    EXPECT_EQ(UserStateUtil::PublicData()->ChatPermissionLevel, 2);
    EXPECT_EQ(server.OnServer<MvPublicUserStateData>(Public).ChatPermissionLevel, 2);
}

TEST(UserStateSync, AnUnreadableServerRecordNeverOverwritesAndKeepsWritesWaiting)
{
    PlayerStateServer server;
    MvPrivateUserStateData device;
    device.CurrentLevel = 8;
    server.KeepOnDevice(device);
    // The text is not valid JSON, so the private record cannot be read. No public record is
    // stored, and that merge still completes.
    server.stored[Private] = "{\"_currentLevel\": [not a record";
    ExpectedFaults faults;
    CapturedLog log;
    server.Start();
    ASSERT_TRUE(RunUntil([&] { return server.Module()->IsPublicUserstateMergedAndValidated; }));
    // The extra frames give an unwanted write time to show up before the checks.
    RunFrames(30);

    EXPECT_FALSE(server.Module()->IsPrivateUserstateMergedAndValidated);
    EXPECT_TRUE(log.Contains("Syncing private_client_read_write_type failed"));
    // Neither side may be damaged by the failed sync: the device keeps level 8, and the server
    // keeps its text unchanged.
    EXPECT_EQ(UserStateUtil::Data()->CurrentLevel, 8);
    EXPECT_EQ(server.stored[Private], "{\"_currentLevel\": [not a record");
    // The device's changes are stored and wait for a merge that succeeds.
    const auto data = UserStateUtil::Data();
    data->TotalGamesPlayed = 4;
    UserStateUtil::WriteToDiskAndServer(data);
    RunFrames(30);
    EXPECT_EQ(server.Writes(), 1); // the public record's write-back only
    // Read through a new accessor, the change is there: it was stored although it was not sent.
    EXPECT_EQ(MvPrivateUserStatePersistedData().Get()->TotalGamesPlayed, 4);
}

TEST(UserStateSync, AnUnreadableDeviceFileGivesWayToTheServersRecord)
{
    PlayerStateServer server;
    QDir().mkpath(Profile::Path("corvane"));
    // The damaged file has to be in place before Start, because login reads it.
    QFile file(Profile::Path("corvane/MvPrivateUserState"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("damaged beyond reading");
    file.close();
    MvPrivateUserStateData other;
    other.CurrentLevel = 21;
    // Only this tutorial flag is set, yet the record written back must have CompletedGameTutorial
    // too, since the repair on the way fills it in.
    other.CompletedFirstChapterTutorial = true;
    server.stored[Private] = QString::fromUtf8(ToJson(other));
    ExpectedFaults faults;
    server.Start();
    ASSERT_TRUE(RunUntil([&] { return server.Merged() && server.Writes() == 2; }));
    EXPECT_EQ(UserStateUtil::Data()->CurrentLevel, 21);
    EXPECT_EQ(server.OnServer<MvPrivateUserStateData>(Private).CurrentLevel, 21);
    EXPECT_TRUE(server.OnServer<MvPrivateUserStateData>(Private).CompletedGameTutorial);
}

TEST(UserStateSync, PrivateWritesWaitForBothMergesAndStopAgainAtLogout)
{
    PlayerStateServer server;
    Corvane* corvane = server.Start();
    ASSERT_TRUE(RunUntil([&] { return server.Merged() && server.Writes() == 2; }));

    const auto data = UserStateUtil::Data();
    // Compares pointers, not contents. Edits made through data are therefore visible to later
    // reads even before they are written.
    EXPECT_EQ(data, UserStateUtil::Data()); // the stored record itself
    data->TotalGamesPlayed = 3;
    UserStateUtil::WriteToDiskAndServer(data);
    ASSERT_TRUE(RunUntil([&] { return server.Writes() == 3; }));
    EXPECT_EQ(server.OnServer<MvPrivateUserStateData>(Private).TotalGamesPlayed, 3);

    bool loggedOut = false;
    corvane->Logout(false, false, false, false, [&] { loggedOut = true; });
    ASSERT_TRUE(RunUntil([&] { return loggedOut; }));
    EXPECT_FALSE(UserStateUtil::AreUserStatesMergedAndValidated());
    // After logout the write must stay off the server; the count is still 3 after 30 frames.
    UserStateUtil::WriteToDiskAndServer(UserStateUtil::Data());
    RunFrames(30);
    EXPECT_EQ(server.Writes(), 3);
}

TEST(UserStateSync, WithoutARecordEachReadIsANewDefaultThatLastsOnlyWhenStored)
{
    PlayerStateServer server;
    server.Start(); // the merges are still on their way
    EXPECT_FALSE(UserStateUtil::UserStatesSet());
    RecordedReports& reports = RecordReports();
    // Two reads give two different objects here, unlike after a merge. A caller has to keep its
    // pointer and store it, or its changes are lost.
    EXPECT_NE(UserStateUtil::Data(), UserStateUtil::Data());
    EXPECT_TRUE(reports.seen.isEmpty());

    // Storing the default record with 251 used swaps gives both reports; storing it again below
    // with 250 adds none.
    SaveDataManager::Instance()->SaveUsedSwap(251);
    const auto fresh = UserStateUtil::Data();
    UserStateUtil::WriteDataToDisk(fresh);
    EXPECT_EQ(UserStateUtil::Data(), fresh);
    EXPECT_EQ(reports.seen, QStringList({"UserStateDefaultSet", "PlayerResetCatchDisk"}));
    SaveDataManager::Instance()->SaveUsedSwap(250);
    UserStateUtil::WriteDataToDisk(fresh);
    EXPECT_EQ(reports.seen.size(), 2);
    ASSERT_TRUE(RunUntil([&] { return server.Merged(); }));
    EXPECT_TRUE(UserStateUtil::UserStatesSet());
}

TEST(UserStateSync, TheGameModesReadAndWriteThePlayersRecords)
{
    PlayerStateServer server;
    server.Start();
    ASSERT_TRUE(RunUntil([&] { return server.Merged() && server.Writes() == 2; }));
    EventPlayerState& player = EventPlayer();
    const auto data = UserStateUtil::Data();
    // This is the record the game modes read, so the edits show up in player without a write.
    data->CurrentLevel = 6;
    data->EventCompletionAmounts.insert("journey_1", 3);
    EXPECT_EQ(player.CurrentLevel(), 6);
    EXPECT_EQ(player.EventCompletionAmount("journey_1"), 3);
    // An unknown event gives nullopt, not 0, and callers have to allow for it.
    EXPECT_EQ(player.EventCompletionAmount("journey_2"), std::nullopt);
    // Setting the order and sending it are separate calls; the third write carries it to the
    // server.
    player.SetJourneyNeverEndingOrder("journey_1", {2, 0, 1});
    player.WriteToDiskAndServer();
    ASSERT_TRUE(RunUntil([&] { return server.Writes() == 3; }));
    EXPECT_EQ(server.OnServer<MvPrivateUserStateData>(Private).JourneyNeverEndingOrder.value("journey_1"),
              QList<int>({2, 0, 1}));
    // The last event is kept in the save data, not in the user record.
    player.SaveLastPlayedPvpEvent("BonusBonanza");
    EXPECT_EQ(SaveDataManager::Instance()->LastPlayedPVPEvent(), "BonusBonanza");
    EXPECT_EQ(player.ServerTime(), ServerTimeUtil::GetServerTime());
}
