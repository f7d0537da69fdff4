/*
 * Checks a round-based match from its start, through a killed game and a restart, to its reuse as
 * another player's opponent. The MatchGame test runs the server on a thread and starts the
 * MatchPhase tests one after another, each in its own process. Because the phases share no memory,
 * they pass values on as small note files in their profile folders, while the match itself lives
 * on in the saved report and on the server. The order of the phases is fixed: the second needs the
 * room left by the first, and the third needs the finished match.
 */
#include "app/Game.h"
#include "backend/Corvane.h"
#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvBackend.h"
#include "platform/Network.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

#include <thread>

// Matches of the real game against a server of their own, which outlives the players' runs: each run is a process,
// as a player's restart is, and a second player's game is another profile on the same server.

namespace {

// Names the environment variable that carries the path of the client configuration from the parent
// test to StartGame in the phase's process.
const char* const ServerFile = "LETTARO_MATCH_SERVER";

/// Starts the game on the phase's profile and server, and gives its round-based backend.
MvBackend* StartGame()
{
    AcceptTermsWhenShown();
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile), .backendFile = qEnvironmentVariable(ServerFile)},
                QSize(375, 667));
    // The waits follow the start-up in order, each with its own limit and message, so a failure
    // names the stage that stalled.
    Require(RunUntil([] { return Corvane::Existing() && Corvane::Existing()->IsLoggedIn(); }, 30), "No login");
    Require(RunUntil([] { return UserStateUtil::AreUserStatesMergedAndValidated(); }, 30), "No user states");
    Require(RunUntil([] { return MvBackend::getInstance() != nullptr; }, 30), "No round-based backend");
    Require(MatchController::getInstance() != nullptr, "No match session");
    RunSeconds(2); // the first refresh
    return MvBackend::getInstance();
}

/// One round of the player, as the match scene records it and hands it on.
void PlayRound(const QString& word, int row, int score)
{
    const auto report = Global::Model::getInstance().currentMatchReport();
    report->RoundData1.append(RoundData{word, score, row, 7});
    report->TotalScore1 += score;
    // Saved before the round is sent, so a kill at any later point still finds it in the stored
    // report; the resume phase counts on two rounds there.
    MatchController::getInstance()->SaveActiveReports();
    MvRound round;
    round.PlayedWord = word;
    round.Row = row;
    round.Score = round.ScoreWithMatchBonuses = score;
    round.DrawnTileCount = 7;
    // The rounds the room should hold without this one. The report already includes it, so for the
    // first round the size is 1, before is 0, and the wait ends once the room has more than 0.
    // This needs report and room to agree when the method is called.
    const qsizetype before = report->RoundData1.size() - 1;
    MatchController::getInstance()->SendRound(round, false);
    Require(RunUntil(
                [&] {
                    const auto room = MatchController::GetCurrentRoom();
                    return room && room->GetMyRounds().size() > before;
                },
                20),
            "The round never reached the room");
}

// The index is also the row and the round: the first phase plays 0 and 1, the resumed one 2 to 4.
// The parent compares the whole list, in this order, with what the second player saw.
const QStringList Words = {"TILE", "WORD", "STONE", "CRATE", "PLANE"};

void Note(const QString& name, const QString& value)
{
    Require(Files::Write(qEnvironmentVariable(PhaseProfile) + "/" + name, value.toUtf8()), "Cannot write a note");
}

// Takes the profile as a parameter because the parent test reads the notes of both players. A note
// that cannot be read comes back as an empty string.
QString Noted(const QString& profile, const QString& name)
{
    return QString::fromUtf8(Files::Read(profile + "/" + name).value_or(""));
}

[[noreturn]] void Kill()
{
    KillTheGame();
}

int RunMatchPhase(const QString& phase, const QString& profile, const QString& serverFile)
{
    // Set in the parent's own environment, from which the phase's process inherits it.
    qputenv(ServerFile, serverFile.toUtf8());
    return RunPhase("MatchPhase." + phase, profile);
}

} // namespace

TEST(MatchGame, AnInstantMatchOnAnEmptyServerIsABotThatResumesAfterAKillAndBecomesTheNextPlayersRecording)
{
    const QString folder = TemporaryFolder();
    GameServer server(folder);
    HttpFront front(server, HttpFront::Options{});
    std::thread serving([&] { front.Run(); });
    EXPECT_TRUE(server.WriteClientConfig());
    const QString serverFile = folder + "/client.json";
    // Passing the same folder twice makes the second run a restart of the same player; the other
    // folder makes a new player.
    const QString first = TemporaryFolder(), second = TemporaryFolder();

    EXPECT_EQ(RunMatchPhase("FirstPlayerStartsAndIsKilled", first, serverFile), 0);
    EXPECT_EQ(RunMatchPhase("FirstPlayerResumesAndFinishes", first, serverFile), 0);
    EXPECT_EQ(RunMatchPhase("SecondPlayerMeetsTheRecordingAndResigns", second, serverFile), 0);
    // The same seed, words and user id show that the second player met the first one's match,
    // including the two rounds played before the kill.
    EXPECT_EQ(Noted(second, "opponentSeed"), Noted(first, "seed"));
    EXPECT_EQ(Noted(second, "opponentWords"), Words.join(','));
    EXPECT_EQ(Noted(second, "opponent"), Noted(first, "userId"));

    // The thread must be joined before it is destroyed, or the program terminates. The checks
    // above are therefore EXPECT, which carries on after a failure, and not ASSERT, which would
    // return past these lines.
    server.Pushes().Close();
    front.Stop();
    serving.join();
}

TEST(MatchPhase, FirstPlayerStartsAndIsKilled)
{
    // Without a profile the test was not started by its parent, so it has no player or server to
    // work with and skips.
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchGame";
    StartGame();
    // Past the first tutorial game, whose start forgets the device's matches.
    UserStateUtil::Data()->CompletedGameTutorial = true;
    UserStateUtil::WriteDataToDisk(UserStateUtil::Data());
    MatchController* matches = MatchController::getInstance();
    matches->StartOrRejoinInstantMatch(StartLocation::HomeScreen, StartState::Random);
    // The intro waits for the room; nobody has played yet, so the player meets a bot inside an online room.
    ASSERT_TRUE(RunUntil([] { return MatchController::GetCurrentRoom() != nullptr; }, 20));
    const auto report = Global::Model::getInstance().currentMatchReport();
    const auto room = MatchController::GetCurrentRoom();
    EXPECT_TRUE(room->IsClientBotRoom());
    EXPECT_EQ(report->Opponent, OpponentType::Bot);
    EXPECT_GT(report->AIDifficulty, 0);
    EXPECT_EQ(report->MasterSeed, room->GetClientParameter("seed").toInt());
    EXPECT_EQ(report->AnalyticsGameStartState, StartState::Random);
    // The active reports hold this very object under its room id, so the rounds PlayRound appends
    // to the current report are the ones that get saved.
    EXPECT_EQ(Global::Model::getInstance().activeMatchReports()->value(report->RoomId), report);

    PlayRound(Words[0], 0, 20); // joins the recorded room with the round
    PlayRound(Words[1], 1, 20);
    // The notes have to be written before Kill, which does not return.
    Note("room", report->RoomId);
    Note("seed", QString::number(report->MasterSeed));
    Note("userId", QString::number(Corvane::Existing()->Multiplayer()->GetSelfUserId()));
    Kill();
}

TEST(MatchPhase, FirstPlayerResumesAndFinishes)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchGame";
    MvBackend* backend = StartGame();
    const QString profile = qEnvironmentVariable(PhaseProfile);
    const QString roomId = Noted(profile, "room");
    // Fetched before rejoining, so that the check below can tell the same object from a fresh
    // report for the same room.
    const auto stored = Global::Model::getInstance().activeMatchReports()->value(roomId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->RoundData1.size(), 2);
    ASSERT_TRUE(RunUntil([&] { return backend->GetRoom(roomId) != nullptr; }, 20));

    // Continuing the room takes the stored report, since it agrees with the room.
    MatchController::getInstance()->RejoinRoom(backend->GetRoom(roomId), StartLocation::GameLaunch,
                                               StartState::Continue);
    const auto report = Global::Model::getInstance().currentMatchReport();
    EXPECT_EQ(report, stored);
    EXPECT_EQ(QString::number(report->MasterSeed), Noted(profile, "seed"));
    // Two stored rounds plus these three make the five that finish the room.
    for (int round = 2; round < 5; ++round)
        PlayRound(Words[round], round, 20);
    ASSERT_TRUE(RunUntil([&] { return backend->GetRoom(roomId)->GetStatus() == RoundStatus::Finished; }, 20));
    EXPECT_EQ(backend->GetRoom(roomId)->GetMyRounds().size(), 5);
    RunSeconds(3);                                        // the last answer, before the game is closed
    MatchController::getInstance()->DeleteActiveReport(); // as the result screen does
    EXPECT_FALSE(Global::Model::getInstance().activeMatchReports()->contains(roomId));
}

TEST(MatchPhase, SecondPlayerMeetsTheRecordingAndResigns)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchGame";
    StartGame();
    MatchController* matches = MatchController::getInstance();
    matches->StartOrRejoinInstantMatch(StartLocation::HomeScreen, StartState::Random);
    ASSERT_TRUE(RunUntil([] { return MatchController::GetCurrentRoom() != nullptr; }, 20));
    const auto report = Global::Model::getInstance().currentMatchReport();
    const auto room = MatchController::GetCurrentRoom();
    // Stops here on a bot room, since all that follows reads a recorded opponent.
    ASSERT_FALSE(room->IsClientBotRoom());
    EXPECT_TRUE(room->IsRecordedGame());
    EXPECT_EQ(report->Opponent, OpponentType::Human);
    QStringList words;
    // The recorded opponent's words can be read before this player has made a move.
    for (const auto& round : room->GetOpponentRounds())
        words.append(round.RoundPayload.PlayedWord);
    const QString profile = qEnvironmentVariable(PhaseProfile);
    Note("opponentSeed", QString::number(report->MasterSeed));
    Note("opponentWords", words.join(','));
    Note("opponent", QString::number(room->GetOpponent()->UserId()));

    // Resigning before the first word: the room ends with the player resigned, and the answer says so.
    std::shared_ptr<MvRoom> answered;
    // Subscribed before resigning, so the answer cannot arrive unheard.
    matches->ResignResponseReceived.Subscribe(Owner::Process(),
                                              [&](const std::shared_ptr<MvRoom>& room) { answered = room; });
    matches->ResignDuringActiveGame();
    ASSERT_TRUE(RunUntil([&] { return answered != nullptr; }, 20));
    EXPECT_EQ(answered->GetStatus(), RoundStatus::Finished);
    EXPECT_EQ(answered->GetMyPlayerStatus(), PlayerStatus::Resigned);
    // Resigning alone keeps the report among the active ones; the finishing phase removes its own
    // with DeleteActiveReport.
    EXPECT_TRUE(Global::Model::getInstance().activeMatchReports()->contains(report->RoomId));
}
