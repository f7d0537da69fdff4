/*
 * Drives whole clients against a fake server to check that what a client predicts for a room is
 * what the server later answers, also across lost connections, restarts, refused refreshes and
 * throwing callbacks. A move changes the client's view at once, and nothing reaches the server
 * until Pump runs frames, so the tests read the prediction between the two. RefreshNow and
 * ExpectAgreement wrap that order for a client whose backend already exists. Several tests steer
 * the server directly, by taking it offline, removing rooms or replacing the transport's handler.
 */
#include "Clients.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInvokeEngineCommands.h"
#include "multiplayer/MultiplayerRefreshResponseCacheSerializer.h"

namespace {

/// What a prediction and the server's answer must agree on.
struct Snapshot {
    QString status;
    int round = -1;
    QList<int> rounds; ///< submitted rounds of each participant, in the order of AllParticipants

    // The defaulted comparison takes in every field, and the list element by element, so a field
    // added here becomes part of the agreement without further code.
    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this overload by argument lookup and prints it when two snapshots differ;
// without it a failure would show raw bytes.
void PrintTo(const Snapshot& snapshot, std::ostream* out)
{
    *out << snapshot.status.toStdString() << " round " << snapshot.round << " rounds";
    for (int count : snapshot.rounds)
        *out << " " << count;
}

Snapshot Take(TestRoom& room)
{
    // Copies plain values out of the room, so a snapshot keeps its content when the room later
    // moves on to the server's answer.
    Snapshot snapshot{room.GetRoom()->Status(), room.GetCurrentRoundIndex(), {}};
    for (const auto& participant : room.GetRoom()->AllParticipants())
        snapshot.rounds.append(int(room.GetRoundsForUserId(participant->UserId()).size()));
    return snapshot;
}

// Collects the outcome of one asynchronous call. The counter tells an answer that never came (0)
// from one delivered twice (2), which the stored value alone could not show.
template <class T>
struct Answered {
    int calls = 0;
    std::shared_ptr<T> value;
    QString error;

    BrisolCallback<std::shared_ptr<T>> Callback()
    {
        // The lambda holds a pointer to this object, so the object must stay in place and outlive
        // the request. Reusing it for a second call keeps the earlier value or error until that
        // call overwrites it.
        return [this](const BrisolResult<std::shared_ptr<T>>& result) {
            ++calls;
            if (result.HasError())
                error = result.Error();
            else
                value = result.Result();
        };
    }
};

// Two players, 42 and 43, on one server. Both are logged in but have no backend yet; a test
// creates one with Backend() before it uses RefreshNow or ExpectAgreement, which dereference it.
class Rooms : public ::testing::Test {
protected:
    Rooms()
    {
        alice.Login();
        bob.Login();
    }

    /// Makes the move, then checks that what the client predicted is what the server answered.
    void ExpectAgreement(Client& client, const std::function<void(TestRoom&, TestRoom::Callback)>& move,
                         const QString& roomId, const char* what)
    {
        // Starts from the server's present state, since the other player may have moved since this
        // client last looked. Without it the prediction would build on an old round count.
        RefreshNow(client);
        auto room = client.backend->GetRoom(roomId);
        ASSERT_NE(room, nullptr) << what;
        Answered<TestRoom> answered;
        move(*room, answered.Callback());
        // Has to be taken before the pump: from then on the server's answer may reach the client,
        // and the comparison would no longer test the prediction.
        const Snapshot predicted = Take(*room);
        Pump({&client}, 6);
        ASSERT_EQ(answered.calls, 1) << what;
        // The error is still a null string only if no failure was reported, so a failed move stops
        // here with its message, before the value is dereferenced.
        ASSERT_TRUE(answered.error.isNull()) << what << ": " << answered.error.toStdString();
        EXPECT_EQ(Take(*answered.value), predicted) << what;
    }
    void RefreshNow(Client& client)
    {
        client.backend->Refresh();
        Pump({&client}, 6);
    }

    // Order matters: the server is built on the transport and both clients keep a reference to it,
    // so it must be constructed first and destroyed last.
    FakeServer transport;
    RoomServer server{transport};
    Client alice{transport, 42};
    Client bob{transport, 43};
    TestPlayer player{"star"};
};

} // namespace

TEST_F(Rooms, PredictionsAgreeWithTheServersAnswers)
{
    alice.Backend();
    bob.Backend();
    Pump({&alice, &bob});
    auto friendParticipant = std::make_shared<RoomParticipant>();
    friendParticipant->userId = 43;
    Answered<TestRoom> created;
    alice.backend->CreateNewRoomAndInviteFriend(RoomTemplateName("pvp_direct_challenge"), player, {friendParticipant},
                                                OrderedMap<QString, QString>{{"seed", "77"}}, created.Callback());
    Pump({&alice});
    ASSERT_NE(created.value, nullptr);
    const QString id = created.value->Id();
    EXPECT_EQ(created.value->GetClientParameter("seed"), "77");
    EXPECT_EQ(alice.methods->CurrentRefreshResult()->SentInvites.size(), 1);

    RefreshNow(bob);
    ASSERT_EQ(bob.backend->GetAllReceivedInvites().size(), 1);
    // The join moves the room from the invitations into the rooms at once.
    auto invite = bob.backend->GetAllReceivedInvites()[0];
    invite->AcceptInvite(player);
    EXPECT_TRUE(bob.methods->CurrentRefreshResult()->ReceivedInvites.isEmpty());
    EXPECT_TRUE(invite->HasPlayerJoinedGame(43));
    Pump({&bob});

    // Alice opens each of the five rounds with 10 to 14 points and Bob replies with 20 to 23. His
    // fifth reply goes through the call that also submits a final game quality, so both ways of
    // playing a round are compared with the server.
    for (int round = 0; round < 5; ++round) {
        ExpectAgreement(
            alice, [&](TestRoom& room, auto done) { room.PlayRound(Word("cat", 10 + round), done); }, id,
            "alice's round");
        if (round < 4)
            ExpectAgreement(
                bob, [&](TestRoom& room, auto done) { room.PlayRound(Word("dog", 20 + round), done); }, id,
                "bob's round");
        else
            ExpectAgreement(
                bob,
                [&](TestRoom& room, auto done) {
                    room.PlayRoundAndSubmitFinalGameQuality(Word("emu", 9), 99, true, done);
                },
                id, "bob's last round");
    }
    RefreshNow(alice);
    const auto finished = alice.backend->GetRoom(id);
    EXPECT_EQ(finished->GetStatus(), RoundStatus::Finished);
    EXPECT_EQ(finished->GetOpponentRounds().size(), 5);
    EXPECT_EQ(finished->GetOpponentPlayerPayload()->TileBack, "star");
    // A finished room refuses a further round by throwing at the call itself, with no request
    // needed to find out.
    EXPECT_THROW(finished->PlayRound(Word("late", 1)), Exception);

    finished->LeaveRoom();
    // Checked before any frame runs, so the room's absence here is the client's own prediction;
    // the lookup after the refresh confirms that the server agrees.
    EXPECT_EQ(alice.ViewRoom(id), nullptr);
    Pump({&alice});
    RefreshNow(alice);
    EXPECT_EQ(alice.backend->GetRoom(id), nullptr);

    // A resign ends a live game; against a recording a resign and the rounds follow the recorded rules.
    Answered<TestRoom> second;
    alice.backend->CreateNewRoomAndInviteFriend(RoomTemplateName("pvp_direct_challenge"), player, {friendParticipant},
                                                std::nullopt, second.Callback());
    Pump({&alice});
    RefreshNow(bob);
    // Bob has not joined yet, so GetRoom must also find a room he knows only through an
    // invitation.
    bob.backend->GetRoom(second.value->Id())->AcceptInvite(player);
    Pump({&bob});
    ExpectAgreement(bob, [&](TestRoom& room, auto done) { room.Resign(done); }, second.value->Id(), "resign");

    Answered<TestRoom> recording;
    alice.backend->FindRoundBasedRecording({RoomTemplateName("recorded_game")}, "en",
                                           RecordingQualityPayload::Create(300, 50), recording.Callback());
    Pump({&alice});
    ASSERT_NE(recording.value, nullptr);
    EXPECT_EQ(recording.value->GetClientParameter("quality"), R"({"desiredQuality":300,"maxQualityDeviation":50})");
    EXPECT_TRUE(recording.value->IsRecordedGame());
    ExpectAgreement(
        alice, [&](TestRoom& room, auto done) { room.AcceptInviteAndPlayRound(player, Word("one", 1), done); },
        recording.value->Id(), "the recording's first round");
    // Starts at 1 because round 0 was played together with accepting the invitation. Alice's five
    // rounds alone finish the game, as nobody has to reply in a recording.
    for (int round = 1; round < 5; ++round)
        ExpectAgreement(
            alice, [&](TestRoom& room, auto done) { room.PlayRound(Word("two", round), done); }, recording.value->Id(),
            "a recorded round");
    EXPECT_EQ(alice.backend->GetRoom(recording.value->Id())->GetStatus(), RoundStatus::Finished);
}

// One round is played online and two offline, then the client restarts. The two unsent requests
// must survive in the store and arrive in order, while the round already answered must not be sent
// again.
TEST_F(Rooms, RoundsPlayedOfflineReachTheServerOnceEachAfterARestart)
{
    alice.Backend();
    Answered<TestRoom> recording;
    alice.backend->FindRoundBasedRecording({RoomTemplateName("recorded_game")}, "en",
                                           RecordingQualityPayload::Create(300, 50), recording.Callback());
    Pump({&alice});
    auto room = recording.value;
    room->AcceptInviteAndPlayRound(player, Word("one", 1));
    Pump({&alice});

    server.offline = true;
    room->PlayRound(Word("two", 2));
    room->PlayRound(Word("three", 3)); // on the predicted room: round 2
    EXPECT_EQ(room->GetCurrentRoundIndex(), 3);
    EXPECT_EQ(room->GetMyRounds().size(), 3);
    // Many frames without a connection, so that failed attempts have time to occur; they must
    // neither drop the requests nor multiply them.
    Pump({&alice}, 600);

    alice.Restart();
    server.offline = false;
    // Forgets the earlier traffic, so the list below holds just what is sent after the restart. No
    // backend is created again, hence no refresh appears among the paths.
    server.paths.clear();
    alice.Login();
    Pump({&alice}, 20);
    EXPECT_EQ(server.paths, (QStringList{"multiplayer/invokeEngineCommands", "multiplayer/invokeEngineCommands"}));
    QList<int> submitted;
    // Reads the server's own log rather than the client's view: indices 0, 1, 2 show that no round
    // was lost, repeated or reordered on the way.
    for (const auto& invocation : (*server.rooms.find(room->Id()))->log)
        if (invocation->Command() == "submit_round")
            submitted.append(invocation->GenericPayload()->GetPayload<SubmitRoundDictionaryPayload>()->RoundIndex);
    EXPECT_EQ(submitted, (QList<int>{0, 1, 2}));
}

TEST_F(Rooms, RefreshesNameTheirRoomsAndTakeUnchangedOnesFromTheCache)
{
    QList<int> entriesSent;
    // A copy of the handler, because the next statement overwrites the original and the wrapper
    // still has to forward each request to it.
    const auto serve = transport.server;
    transport.server = [&](const Posted& posted) {
        if (posted.url.endsWith("multiplayer/refresh"))
            entriesSent.append(int(JsonAs<RequestMultiplayerRefresh>(*posted.payload).roomCacheEntries.size()));
        return serve(posted);
    };
    alice.Backend();
    Answered<TestRoom> created;
    alice.backend->CreateNewRoomAndInviteFriend(RoomTemplateName("pvp_direct_challenge"), player, {}, std::nullopt,
                                                created.Callback());
    Pump({&alice});
    RefreshNow(alice);
    RefreshNow(alice);
    // The refresh of construction and the first explicit one have no stored room to name. The
    // latter's answer stores the room, so the third request carries one entry.
    EXPECT_EQ(entriesSent, (QList<int>{0, 0, 1}));
    // The second answer called the room unchanged; its content came from the stored entry.
    ASSERT_NE(alice.ViewRoom(created.value->Id()), nullptr);
    EXPECT_EQ(alice.ViewRoom(created.value->Id())->GameState()->CommandInvocationStack()->AvailableInvocations(), 2);

    // After a restart the stored rooms show before any answer.
    alice.Restart();
    EXPECT_FALSE(alice.methods->CurrentRefreshResult()->Default);
    ASSERT_EQ(alice.methods->CurrentRefreshResult()->Rooms.size(), 1);

    // A room the server no longer lists loses its entry.
    (*server.rooms.find(created.value->Id()))->participants.clear();
    // Restart leaves an executor without user or session, so the login comes before the backend,
    // whose construction already asks for a refresh.
    alice.Login();
    alice.Backend();
    Pump({&alice}, 6);
    EXPECT_TRUE(alice.methods->CurrentRefreshResult()->Rooms.isEmpty());
    EXPECT_EQ(alice.cache->GetCacheEntry<MultiplayerRoom>(created.value->Id()), nullptr);
}

TEST_F(Rooms, TheViewRefreshesEveryThirtySecondsAndOnAPush)
{
    int refreshed = 0;
    TestBackend& backend = alice.Backend(30.0f);
    backend.OnRefresh.Subscribe(Owner::Process(), [&] { ++refreshed; });
    // Pump alone does not advance the backend's interval; Update has to be called each frame for
    // the automatic refresh to come due.
    const auto frames = [&](int count) {
        while (count-- > 0) {
            Pump({&alice}, 1);
            backend.Update();
        }
    };
    frames(10);
    EXPECT_EQ(refreshed, 1); // the refresh of construction
    // At 60 frames a second this makes 10 + 1740 = 1750 frames, just under thirty seconds. The 70
    // that follow bring it to 1820, past the 1800 at which the second refresh is due.
    frames(29 * 60);
    EXPECT_EQ(refreshed, 1);
    frames(60 + 10);
    EXPECT_EQ(refreshed, 2);

    backend.PauseAutomaticRefresh();
    frames(40 * 60);
    EXPECT_EQ(refreshed, 2);
    // Pausing stops the interval but not pushes. The two messages together may add just one
    // refresh, and the friends path is not a reason for one.
    alice.pushes.ProcessMessage("NOTIFY_OBSERVABLE", R"({"observablePath":"multiplayer/room-1"})");
    alice.pushes.ProcessMessage("NOTIFY_OBSERVABLE", R"({"observablePath":"friends/friendList"})");
    frames(10);
    EXPECT_EQ(refreshed, 3);
    // A refused refresh is reported too, and the view stays.
    const auto view = alice.methods->CurrentRefreshResult();
    transport.server = [](const Posted& posted) {
        return FakeServer::Reply(posted, R"({"message":"internal error"})", 500);
    };
    backend.UnpauseAutomaticRefresh();
    frames(31 * 60);
    // The count rises although the server refused, so OnRefresh tells that a refresh ended, not
    // that it succeeded. Comparing pointers then shows that the view was not even rebuilt.
    EXPECT_EQ(refreshed, 4);
    EXPECT_EQ(alice.methods->CurrentRefreshResult(), view);
}

TEST_F(Rooms, AnAnswerThatCannotBeShownKeepsTheView)
{
    alice.Backend();
    Answered<TestRoom> created;
    alice.backend->CreateNewRoomAndInviteFriend(RoomTemplateName("pvp_direct_challenge"), player, {}, std::nullopt,
                                                created.Callback());
    Pump({&alice});
    const QString id = created.value->Id();
    // Both steps are needed: the server calls the room unchanged while the client has no stored
    // content to fill in, so the answer cannot be turned into a view.
    alice.cache->ClearCacheEntry<MultiplayerRoom>(id);
    server.unchanged.append(id);
    const auto before = alice.methods->CurrentRefreshResult();
    Answered<RefreshResult> refresh;
    alice.methods->Refresh(refresh.Callback());
    Pump({&alice});
    ASSERT_EQ(refresh.calls, 1);
    EXPECT_FALSE(refresh.error.isEmpty());
    EXPECT_EQ(alice.methods->CurrentRefreshResult(), before);

    // A room without game state is left out, with a warning.
    server.unchanged.clear();
    server.withoutState.append(id);
    // Opened before the refresh, so that the warning it causes is captured.
    CapturedLog log;
    alice.methods->Refresh(refresh.Callback());
    Pump({&alice});
    EXPECT_TRUE(alice.methods->CurrentRefreshResult()->Rooms.isEmpty());
    EXPECT_TRUE(log.Contains("Empty gameState: [MultiplayerRoom] id:" + id));
}

TEST_F(Rooms, AFailedMoveKeepsItsPredictionAndRejectsItsCommands)
{
    alice.Backend();
    Answered<TestRoom> recording;
    alice.backend->FindRoundBasedRecording({RoomTemplateName("recorded_game")}, "en",
                                           RecordingQualityPayload::Create(1, 1), recording.Callback());
    Pump({&alice});
    const QString id = recording.value->Id();
    server.rooms.remove(id); // the server answers "entity not found"

    auto outcome = std::make_shared<AsyncEngineCommandResponse>();
    QStringList seen;
    outcome->AddReceivedCallback([&](IEngineCommandResponse& response) {
        seen.append(response.Rejected() ? response.RejectedReason() : "accepted");
    });
    Answered<IRoom> answered;
    // Goes below the room classes to MultiplayerMethods, so that the test can hold the response
    // object of a single command as well as the callback of the whole request.
    alice.methods->InvokeEngineCommands(
        {id, QList<AsyncInvokedCommand>{{RoundBasedCommands::CreateSubmitRoundCommand(0, 5, Word("a", 5)), outcome}}},
        answered.Callback());
    const auto predicted = alice.ViewRoom(id);
    EXPECT_EQ(predicted->GameState()->CommandInvocationStack()->GetLastInvocation()->Command(), "submit_round");
    Pump({&alice}, 6);
    EXPECT_EQ(answered.calls, 1);
    const QString message = R"(Server returned an error "entity not found" with description "")";
    EXPECT_EQ(answered.error, message);
    // One failure is reported on two levels: the callback gets the plain message, and each command
    // is rejected once with the same text behind a prefix.
    EXPECT_EQ(seen, QStringList{"connector error: " + message});
    // The same object as before the answer: a failed request does not roll the predicted round
    // back out of the view.
    EXPECT_EQ(alice.ViewRoom(id), predicted);

    // Logged out: no prediction, and the request waits for the login.
    alice.executor->UserId = 0;
    alice.executor->Session.clear();
    const auto view = alice.methods->CurrentRefreshResult();
    alice.methods->InvokeEngineCommands({id, ToInvokedCommands({RoundBasedCommands::ResignCommand()})});
    EXPECT_EQ(alice.methods->CurrentRefreshResult(), view);
    alice.methods->OnLogout();
    EXPECT_TRUE(alice.methods->CurrentRefreshResult()->Default);
}

TEST_F(Rooms, ARoomCallbackOrRefreshListenerThatThrowsIsAFaultAndTheViewStillMovesOn)
{
    alice.Backend();
    // Registered through a static method and so not tied to this test's client; it must be removed
    // by its number below, or it would go on throwing in later tests.
    const int listener = MultiplayerMethods::AddOnNewRefreshResult(
        [](const std::shared_ptr<RefreshResult>&) { throw Exception("listener"); });
    ExpectedFaults faults;
    QString roomId;
    alice.backend->CreateNewRoomAndInviteFriend(RoomTemplateName("pvp_direct_challenge"), player, {}, std::nullopt,
                                                [&](const BrisolResult<std::shared_ptr<TestRoom>>& result) {
                                                    // Keeps the id before throwing, since the test needs
                                                    // it to look the room up afterwards.
                                                    if (!result.HasError())
                                                        roomId = result.Result()->Id();
                                                    throw Exception("callback");
                                                });
    Pump({&alice});
    RefreshNow(alice);
    RunFrames();
    MultiplayerMethods::RemoveOnNewRefreshResult(listener);
    EXPECT_NE(alice.ViewRoom(roomId), nullptr);
    // The room callback runs once, so exactly one fault is expected. The listener throws at every
    // new result, so its faults are only required to exist.
    EXPECT_EQ(faults.seen.filter("A multiplayer callback failed: callback").size(), 1) << faults.seen.join('\n');
    EXPECT_FALSE(faults.seen.filter("An OnNewRefreshResult listener failed: listener").isEmpty());
}
