/*
 * Drives a QueueExecutor against a scripted FakeServer and checks what is posted, when it is
 * posted, and what reaches receivers, listeners and the stored list. A typical test logs in,
 * queues requests and then steps frames by hand, since requests start and answers are handed on
 * only as frames and Update run. The fake either answers through its server callback or leaves a
 * post waiting until the test calls Answer. Executor and store can be rebuilt over the same
 * folder, which shows what outlives a restart. The last tests hold back the file writer or look at
 * thread ids, to pin down the order between disk writes, worker threads and the main thread.
 */
#include "FakeServer.h"
#include "connector/FilePersistence.h"
#include "connector/QueueExecutor.h"
#include "connector/wire/Utils.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

/// Waits on the queue "multiplayer" without needing a login.
class LobbyRequest : public EchoRequest {
public:
    const APIAttribute& GetAttribute() const override
    {
        // A function-local static, so the returned reference stays valid after the call and all
        // instances share one attribute. As no login is required, the request enters its queue
        // even while logged out, where others are held in WaitingForLogin.
        static const APIAttribute attribute{
            .uri = "multiplayer/lobby", .requiresLogin = false, .queueId = "multiplayer"};
        return attribute;
    }
};

/// An answer that says on which thread it was read.
struct ReadAnswer : EchoAnswer {
    std::thread::id readOn;
    void Members(JsonMembers& member) override
    {
        // Without the base call status and text would stay unread.
        EchoAnswer::Members(member);
        // Members runs while the JSON is being read, so this records the reading thread and not
        // the one that later calls the receiver.
        readOn = std::this_thread::get_id();
    }
};

/// On its own queue, with its answer read ahead.
class ReadAheadRequest : public Request<ReadAnswer> {
public:
    QString text;
    const APIAttribute& GetAttribute() const override
    {
        // A queue of its own lets this request be in flight together with one on the default
        // queue.
        static const APIAttribute attribute{.uri = "test/large", .queueId = "large", .readAhead = true};
        return attribute;
    }
    void Members(JsonMembers& member) override
    {
        RequestBase::Members(member);
        member("text", text);
    }
};

EchoRequest Echo(const QString& text)
{
    EchoRequest request;
    request.text = text;
    return request;
}

// R appears only as the return type, so callers must name it, as in With<PingRequest>("same"). It
// needs a default constructor and a text member.
template <class R>
R With(const QString& text)
{
    R request;
    request.text = text;
    return request;
}

/// What a receiver was given.
struct Received {
    // Counts answers and errors alike. 0 means that the receiver was not called at all, and a
    // second call for the same request would show up as 2.
    int calls = 0;
    std::shared_ptr<EchoAnswer> answer;
    std::shared_ptr<const Error> error;

    // The callback holds a plain pointer to this object, so a Received must stay alive and in
    // place for as long as its request can still be answered.
    RequestReceiver<EchoAnswer> Receiver()
    {
        return [this](std::shared_ptr<EchoAnswer> response, std::shared_ptr<const Error> failure) {
            ++calls;
            answer = std::move(response);
            error = std::move(failure);
        };
    }
    // Gives null both when there is no error and when the error is of another class, so asserting
    // non-null checks the class too.
    const ConnectorError* Connector() const { return dynamic_cast<const ConnectorError*>(error.get()); }
    const ServerError* Server() const { return dynamic_cast<const ServerError*>(error.get()); }
};

class Executor : public ::testing::Test {
protected:
    // Member initialisers run before this body, so Restart finds secrets, folder and server ready
    // although they are declared further down.
    Executor() { Restart(); }

    /// A new executor and store over the same folder, as after the game restarts.
    void Restart()
    {
        // The executor must go first: it was given a plain pointer to the store, which the next
        // line replaces.
        executor.reset();
        store = std::make_unique<FilePersistence>(folder, secrets.SharedKeyBytes(), secrets.StoreIvBytes());
        executor = std::make_unique<QueueExecutor>("https://api.test/", secrets, store.get(),
                                                   std::make_shared<WebRequestHttpExecutor>(server));
        executor->Platform = "Desktop";
        executor->Version = "1.0.3";
        executor->UserAgent = "Lettaro/1.0.3";
    }

    // The user id comes first because the stored list is kept per user. Stored requests are queued
    // before those that waited for the login, so that older play is sent ahead of newer: after a
    // restart, rounds 1 and 2 leave before round 3.
    void Login(qint64 userId = 42, const QString& session = "S-42")
    {
        executor->UserId = userId;
        executor->Session = session;
        executor->QueuePersistedRequests();
        executor->QueueWaitingForLogin();
    }

    void Frames(int count)
    {
        while (count-- > 0) {
            // Update comes after the frame, so a request queued before Frames(1) is started by
            // that same call.
            RunFrames(1);
            executor->Update();
        }
    }
    // A second counts as 60 frames, so Seconds(4) steps 240 of them.
    void Seconds(double seconds) { Frames(qRound(seconds * 60)); }

    QStringList PostedTexts() const
    {
        QStringList texts;
        // One entry for each send in order of arrival, so a retried request appears more than
        // once.
        for (const Posted& posted : server.posts)
            texts.append(posted.Text("text"));
        return texts;
    }

    std::shared_ptr<PersistedRequests> Stored(qint64 userId = 42)
    {
        // A new FilePersistence reads from the folder, not from anything the store under test may
        // hold in memory. The result is null when the user has no stored list, which is not the
        // same as a list emptied by answers.
        FilePersistence fresh(folder, secrets.SharedKeyBytes(), secrets.StoreIvBytes());
        return fresh.Get<PersistedRequests>("persisted_requests2_" + QString::number(userId));
    }

    ConnectorSecrets secrets = TestSecrets();
    QString folder = TemporaryFolder();
    FakeServer server;
    std::unique_ptr<FilePersistence> store;
    // Declared after the store and so destroyed before it, because the executor points into it.
    std::unique_ptr<QueueExecutor> executor;
};

} // namespace

TEST_F(Executor, RequestIsSignedEncryptedPostedAndAnswered)
{
    server.server = [](const Posted& posted) { return FakeServer::Echo(posted); };
    QList<std::type_index> heard;
    executor->ListenToRequests<EchoRequest>([&](std::type_index type, const std::any& response) {
        heard.append(type);
        // any_cast needs the exact type held, here a shared_ptr to EchoAnswer; any other type
        // would throw.
        EXPECT_EQ(std::any_cast<std::shared_ptr<EchoAnswer>>(response)->text, "hello");
    });
    Login();
    Received received;
    executor->QueueRequest(Echo("hello"), received.Receiver());
    Frames(3);

    ASSERT_EQ(server.posts.size(), 1);
    const Posted& posted = server.posts[0];
    EXPECT_EQ(posted.url, "https://api.test/test/echo");
    EXPECT_EQ(posted.headers.keys(),
              (QList<QString>{"Content-Type", "User-Agent", "payload-session", "X-Brisol-GZIP-Compression"}));
    EXPECT_EQ(posted.headers.value("Content-Type"), "application/json");
    EXPECT_EQ(posted.headers.value("User-Agent"), "Lettaro/1.0.3");
    EXPECT_EQ(posted.headers.value("X-Brisol-GZIP-Compression"), "True");
    // These three bytes are the UTF-8 byte order mark, so the decrypted text begins with it and
    // the JSON comes after.
    EXPECT_TRUE(posted.plainText.startsWith("\xEF\xBB\xBF"));

    // The server can check the ticket from what it was sent.
    EXPECT_EQ(json::AsInteger(*json::Find(*posted.payload, "userId")), 42);
    EXPECT_EQ(posted.Text("session"), "S-42");
    EXPECT_EQ(posted.Text("applicationKey"), "lettaro-test");
    EXPECT_EQ(posted.Text("platform"), "Desktop");
    EXPECT_EQ(posted.Text("localTimeZone"), "UTC");
    EXPECT_EQ(posted.Text("localTimestamp"), posted.Text("timestamp")); // the tests run in UTC
    // The ticket is a lower-case SHA-1 over a fixed text, the version, the word echo, the session
    // and the timestamp, in that order. The hashed timestamp must be the very one in the payload,
    // or the two cannot be matched.
    EXPECT_EQ(posted.Text("ticket"), Encryption::sha1("pepper1.0.3echoS-42" + posted.Text("timestamp")).toLower());

    ASSERT_EQ(received.calls, 1);
    EXPECT_EQ(received.error, nullptr);
    EXPECT_EQ(received.answer->text, "hello");
    EXPECT_EQ(received.answer->status, "OK");
    // Listeners are told the class of the request, not that of the answer.
    EXPECT_EQ(heard, QList<std::type_index>{typeid(EchoRequest)});
}

TEST_F(Executor, EachQueueSendsOneRequestAtATime)
{
    Login();
    executor->QueueRequest(With<PingRequest>("friend 1"));
    executor->QueueRequest(With<PingRequest>("friend 2"));
    executor->QueueRequest(Echo("default"));
    // No frame has run yet, so all three requests are still waiting. QueueSize gives 2 because the
    // pings share one queue and the echo uses another.
    EXPECT_EQ(executor->GetRequestsOut(), 3);
    EXPECT_EQ(executor->QueueSize(), 2);
    Frames(5);
    EXPECT_EQ(PostedTexts(), (QStringList{"friend 1", "default"}));
    // A request in flight is no longer counted, which leaves only "friend 2".
    EXPECT_EQ(executor->GetRequestsOut(), 1);

    server.Answer(FakeServer::Echo(server.posts[0]));
    Frames(1); // the answer is handled
    EXPECT_EQ(server.posts.size(), 2);
    Frames(1); // and the next one starts
    EXPECT_EQ(PostedTexts(), (QStringList{"friend 1", "default", "friend 2"}));
}

TEST_F(Executor, FailuresBackOffFromFiveSecondsToTwoMinutes)
{
    QList<double> sentAt;
    server.server = [&](const Posted& posted) -> std::optional<HttpAnswer> {
        sentAt.append(Clock::RealTime());
        // The size is read after the append, so sends 1 to 7 fail and the eighth is answered.
        // Later sends fail again.
        return sentAt.size() == 8 ? FakeServer::Echo(posted) : FakeServer::Offline();
    };
    Login();
    Received received;
    executor->QueueRequest(Echo("stubborn"), received.Receiver());
    executor->QueueRequest(Echo("next"));
    // The wait doubles from 5 to 80 seconds and then stops at 120, where doubling would give 160.
    // The seven waits add up to 395 seconds; the extra one leaves room for the eighth answer and
    // the first send of "next", nine sends in all.
    Seconds(5 + 10 + 20 + 40 + 80 + 120 + 120 + 1);
    ASSERT_EQ(sentAt.size(), 9);

    const QList<double> waits{5, 10, 20, 40, 80, 120, 120};
    for (qsizetype at = 0; at < waits.size(); ++at)
        EXPECT_NEAR(sentAt[at + 1] - sentAt[at], waits[at], 0.1) << "after failure " << at + 1;
    // Unlimited retries end in the answer; the queue then goes on at once.
    EXPECT_EQ(received.calls, 1);
    EXPECT_EQ(received.answer->text, "stubborn");
    EXPECT_EQ(server.posts.last().Text("text"), "next");

    // Every retry is a new send under a new IV of the same request: its time and ticket stay, so that a server that
    // had carried out the first send answers the retry with that answer, and carries out nothing twice.
    EXPECT_NE(server.posts[0].iv, server.posts[1].iv);
    EXPECT_EQ(server.posts[0].Text("ticket"), server.posts[7].Text("ticket"));
    EXPECT_EQ(server.posts[0].Text("timestamp"), server.posts[7].Text("timestamp"));
    EXPECT_EQ(server.posts[0].plainText, server.posts[7].plainText);
    // Post 8 is the first send of "next", another request, so its ticket differs.
    EXPECT_NE(server.posts[0].Text("ticket"), server.posts[8].Text("ticket"));

    // After a 200 the next failure waits 5 seconds again.
    Seconds(6);
    // The ninth send, that of "next", failed too, since only the eighth is answered. The tenth is
    // therefore its first retry.
    ASSERT_EQ(sentAt.size(), 10);
    EXPECT_NEAR(sentAt[9] - sentAt[8], 5, 0.1);
}

TEST_F(Executor, AStaleRequestIsStampedAgainOnTheServersClockAndTheNextOnesStartThere)
{
    // The server's clock is a day ahead of ours; it refuses what is more than a few minutes from it and says its time.
    const qint64 ahead = 24LL * 3600 * 1000;
    QList<qint64> stamps;
    server.server = [&](const Posted& posted) -> std::optional<HttpAnswer> {
        // Noted before the decision, so stamps holds refused sends as well as accepted ones.
        stamps.append(posted.Text("timestamp").toLongLong());
        const qint64 now = Clock::UnixMilliseconds() + ahead;
        // The limit is 300,000 ms either way. The first stamp is about 86,400,000 ms behind and is
        // refused; once moved to the server's clock, it is well inside the limit.
        if (std::abs(stamps.last() - now) > 5 * 60 * 1000)
            return FakeServer::Reply(posted,
                                     QByteArray(R"({"message":"stale request","description":"d","serverTime":)") +
                                         QByteArray::number(now) + "}",
                                     500);
        return FakeServer::Echo(posted);
    };
    Login();
    Received first, second;
    executor->QueueRequest(Echo("first"), first.Receiver());
    executor->QueueRequest(Echo("second"), second.Receiver());
    Seconds(1);
    ASSERT_TRUE(first.answer && second.answer);
    EXPECT_EQ(first.answer->text, "first");
    EXPECT_EQ(second.answer->text, "second");
    // Refused once, the first is sent again with a new ticket; the second starts on the server's clock.
    ASSERT_EQ(stamps.size(), 3);
    EXPECT_NE(server.posts[0].Text("ticket"), server.posts[1].Text("ticket"));
    // Our clock has moved on since the send, hence the slack of 5 seconds.
    EXPECT_NEAR(double(stamps[1] - Clock::UnixMilliseconds()), double(ahead), 5000);
    EXPECT_GT(stamps[2], stamps[1]);

    // A server that refuses every time is not asked for ever: the refusal reaches the caller.
    server.server = [](const Posted& posted) {
        // This refusal comes whatever the stamp is, so stamping the request again cannot help, and
        // the error has to arrive within one second.
        return FakeServer::Reply(posted, R"({"message":"stale request","description":"d","serverTime":1})", 500);
    };
    Received refused;
    executor->QueueRequest(Echo("third"), refused.Receiver());
    Seconds(1);
    ASSERT_TRUE(refused.Server());
    EXPECT_EQ(refused.Server()->ServerMessage, "stale request");
}

TEST_F(Executor, LimitedRetriesGiveUpWithConnectionLost)
{
    server.server = [](const Posted&) { return FakeServer::Offline(); };
    Login();
    Received received;
    // The last argument allows one retry, so two sends in all.
    executor->QueueRequest(Echo("once"), received.Receiver(), true, 1);
    // After 4 seconds the first wait of 5 is not over, and the receiver has heard nothing of the
    // failure. Two seconds later the retry has failed as well, and the error is handed on without
    // a further wait.
    Seconds(4);
    EXPECT_EQ(server.posts.size(), 1);
    EXPECT_EQ(received.calls, 0);
    Seconds(2);
    EXPECT_EQ(server.posts.size(), 2);
    ASSERT_EQ(received.calls, 1);
    ASSERT_NE(received.Connector(), nullptr);
    EXPECT_EQ(received.Connector()->Reason, ConnectorErrorReason::ConnectionLost);
    EXPECT_EQ(received.error->Message, "max(default) (1) retries reached for https://api.test/test/echo, aborting!!");
    // Ten seconds would be the next wait in the usual series, so a third send would show here.
    Seconds(10);
    EXPECT_EQ(server.posts.size(), 2);
}

TEST_F(Executor, NothingStartsWhileTheNetworkIsUnreachable)
{
    server.reachable = false;
    Login();
    // No retries are allowed, so if the unreachable network counted as a failed try, the request
    // would be given up. Instead it stays queued for 30 seconds and leaves within two frames of
    // the network's return, with no back-off to sit out.
    executor->QueueRequest(Echo("patient"), {}, true, 0);
    Seconds(30);
    EXPECT_TRUE(server.posts.isEmpty());
    server.reachable = true;
    server.server = [](const Posted& posted) { return FakeServer::Echo(posted); };
    Frames(2);
    EXPECT_EQ(server.posts.size(), 1);
}

TEST_F(Executor, PersistedRequestsSurviveARestartAndReplayOldestFirst)
{
    // Played while logged out, a persisted request is not stored.
    executor->QueueRequest(With<PlayRequest>("offline round"));
    EXPECT_EQ(Stored(), nullptr);
    // Drops "offline round", which still waits for a login; the Login below would otherwise queue
    // it.
    executor->Logout(true, false);

    Login();
    executor->QueueRequest(With<PlayRequest>("round 1"));
    executor->QueueRequest(With<PlayRequest>("round 2"));
    ASSERT_NE(Stored(), nullptr);
    // Requests are stored as they are queued: no frame has run since the login.
    EXPECT_EQ(Stored()->Requests.size(), 2);

    Restart(); // before anything was sent
    QStringList heard;
    executor->ListenToRequests<PlayRequest>([&](std::type_index, const std::any& response) {
        heard.append(std::any_cast<std::shared_ptr<EchoAnswer>>(response)->text);
    });
    executor->QueueRequest(With<LobbyRequest>("lobby"));  // already waiting in its queue
    executor->QueueRequest(With<PlayRequest>("round 3")); // waits for the login
    executor->QueueRequest(Echo("greeting"));             // waits for the login
    EXPECT_EQ(executor->WaitingForLogin().size(), 2);
    Login();
    EXPECT_EQ(executor->WaitingForLogin().size(), 0);

    server.server = [](const Posted& posted) { return FakeServer::Echo(posted); };
    Frames(20);
    // Two queues run side by side. In one, the stored rounds 1 and 2 go ahead of the lobby request
    // that was already there, and round 3 goes behind it. "greeting" is alone in the other queue,
    // so it leaves alongside round 1.
    EXPECT_EQ(PostedTexts(), (QStringList{"round 1", "greeting", "round 2", "lobby", "round 3"}));
    // Answered, each left the stored list, and replays, which have no class, called nobody.
    EXPECT_TRUE(Stored()->Requests.isEmpty());
    EXPECT_EQ(heard, QStringList{"round 3"});
}

TEST_F(Executor, DuplicatesAreDroppedWithoutAnswerAndUnstored)
{
    Login();
    Received first, second, third;
    {
        CapturedLog log;
        executor->QueueRequest(With<PingRequest>("same"), first.Receiver());
        executor->QueueRequest(With<PingRequest>("same"), second.Receiver());
        EXPECT_TRUE(log.Contains("Cannot queue duplicate request(test/ping):{"));
        // The logged line contains the request's JSON, from which the session must be kept out.
        EXPECT_FALSE(log.Contains("S-42"));
    }
    EXPECT_EQ(executor->GetRequestsOut(), 1);
    Frames(1); // the first is in flight, so an equal one may wait again
    executor->QueueRequest(With<PingRequest>("same"), third.Receiver());
    // The count is 1 again because the first ping is in flight and only the third waits.
    EXPECT_EQ(executor->GetRequestsOut(), 1);

    // A dropped persisted duplicate leaves no stored copy that would be played again at the next login.
    executor->QueueRequest(With<PlayRequest>("round 1"));
    executor->QueueRequest(With<PlayRequest>("round 1"));
    EXPECT_EQ(Stored()->Requests.size(), 1);

    server.server = [](const Posted& posted) { return FakeServer::Echo(posted); };
    // The first ping was posted before the callback was set, so it is answered by hand.
    server.Answer(FakeServer::Echo(server.posts[0]));
    Frames(10);
    EXPECT_EQ(first.calls, 1);
    // A dropped duplicate's receiver gets neither an answer nor an error, so a caller cannot rely
    // on one call for each request it queues.
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(third.calls, 1);
}

TEST_F(Executor, AnswersBecomeErrorsByStatusAndBody)
{
    // Pairs one answer with the error it must become. An empty message leaves the text unchecked;
    // without a reason the error must be a ServerError, whose own message is then compared.
    struct Case {
        const char* name;
        std::function<HttpAnswer(const Posted&)> answer;
        QString message;
        std::optional<ConnectorErrorReason> reason; ///< else a ServerError
        QString serverMessage;
    };
    // The case below captures this by reference, so it has to live until the loop has run.
    const QByteArray otherKey = QByteArray(32, '\x11');
    const QList<Case> cases{
        {"refusal",
         [](const Posted& p) { return FakeServer::Reply(p, R"({"message":"wrong password","description":"d"})", 500); },
         R"(Server returned an error "wrong password" with description "d")",
         {},
         "wrong password"},
        {"refusal that is no ciphertext",
         [](const Posted&) { return HttpAnswer{.status = 500, .body = "<html>oops</html>"}; },
         R"(Server returned an error "internal error" with description "Unknown server error; could not deserialize response body.")",
         {},
         "internal error"},
        {"refusal without body", [](const Posted&) { return HttpAnswer{.status = 500}; }, {}, {}, "internal error"},
        {"missing page",
         [](const Posted&) { return HttpAnswer{.status = 404}; },
         "invalid status code (404",
         ConnectorErrorReason::InvalidHTTPStatusCode,
         {}},
        {"answer under another key",
         [&](const Posted& p) {
             // Uses the request's own IV, so that the key alone is wrong.
             return HttpAnswer{.status = 200, .body = Encryption::SerializeCompressEncrypt(otherKey, p.iv, "{}")};
         },
         "Failed to deserialize response body.",
         ConnectorErrorReason::DeserializationError,
         {}},
        {"answer under another IV",
         [](const Posted&) {
             // The reverse: the right key under a random IV. An answer must be encrypted under the
             // IV of the request it belongs to, or it cannot be read.
             return HttpAnswer{.status = 200,
                               .body = Encryption::SerializeCompressEncrypt(TestSecrets().SharedKeyBytes(),
                                                                            Encryption::SecuredRandom(16), "{}")};
         },
         "Failed to deserialize response body.",
         ConnectorErrorReason::DeserializationError,
         {}},
        {"answer that does not fit",
         [](const Posted& p) { return FakeServer::Reply(p, R"({"text":[1]})"); },
         "Failed to deserialize response body.",
         ConnectorErrorReason::DeserializationError,
         {}},
    };
    Login();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.server = test.answer;
        server.posts.clear();
        Received received;
        // A persisted request, so that the stored list can be checked at the end of each round.
        executor->QueueRequest(With<PlayRequest>(test.name), received.Receiver());
        // Longer than the first two back-off waits together, 5 + 10 seconds, so a retry would be
        // seen in posts.
        Seconds(20);
        EXPECT_EQ(server.posts.size(), 1); // none of these is retried
        ASSERT_EQ(received.calls, 1);
        EXPECT_EQ(received.answer, nullptr);
        ASSERT_NE(received.error, nullptr);
        if (!test.message.isEmpty())
            EXPECT_EQ(received.error->Message, test.message);
        if (test.reason) {
            ASSERT_NE(received.Connector(), nullptr);
            EXPECT_EQ(received.Connector()->Reason, *test.reason);
        } else {
            ASSERT_NE(received.Server(), nullptr);
            EXPECT_EQ(received.Server()->ServerMessage, test.serverMessage);
            EXPECT_EQ(wire::Utils::IsServerError(received.error.get(), test.serverMessage), true);
        }
        EXPECT_TRUE(Stored()->Requests.isEmpty()); // a persisted request is done with either way
    }
    // Null, which a receiver gets on success, counts as no server error, so its error can be
    // passed in unchecked.
    EXPECT_FALSE(wire::Utils::IsServerError(nullptr, "internal error"));
}

TEST_F(Executor, EmptyAnswerGivesAFreshRecordAndAThrowingReceiverSparesTheListenersAndIsAFault)
{
    // A 200 without a body is a success: receiver and listeners get an answer object that is not
    // null.
    server.server = [](const Posted&) { return HttpAnswer{.status = 200}; };
    int heard = 0;
    executor->ListenToRequests<EchoRequest>([&](std::type_index, const std::any& response) {
        EXPECT_NE(std::any_cast<std::shared_ptr<EchoAnswer>>(response), nullptr);
        ++heard;
    });
    // Stands between two listeners that count. Reaching 2 shows that the one after it still ran,
    // and that the receiver's own exception stopped none of them.
    executor->ListenToRequests<EchoRequest>([&](std::type_index, const std::any&) { throw Exception("listener"); });
    executor->ListenToRequests<EchoRequest>([&](std::type_index, const std::any&) { ++heard; });
    Login();
    // Set up before the frames run, so that it is there when the two exceptions are reported as
    // faults.
    ExpectedFaults faults;
    executor->QueueRequest(Echo("x"), [](std::shared_ptr<EchoAnswer> answer, std::shared_ptr<const Error>) {
        EXPECT_NE(answer, nullptr);
        throw Exception("receiver");
    });
    Frames(3);
    RunFrames();
    EXPECT_EQ(heard, 2);
    // One fault for the receiver and one for the throwing listener.
    ASSERT_EQ(faults.seen.size(), 2);
    EXPECT_TRUE(faults.seen.filter("An error occured when executing a request receiver").size() == 1);
    EXPECT_TRUE(faults.seen.filter("An error occured when executing a request listener").size() == 1);
}

TEST_F(Executor, ForceUpgradeStopsEverythingAndKeepsStoredRequests)
{
    server.server = [](const Posted& p) { return FakeServer::Reply(p, R"({"message":"force upgrade"})", 500); };
    int upgrades = 0;
    executor->ForceUpgradeReceivedEvent.Subscribe(Owner::Process(), [&] { ++upgrades; });
    Login();
    Received received;
    // This one is answered with the upgrade demand, and its receiver still gets the error.
    executor->QueueRequest(With<PlayRequest>("round 1"), received.Receiver());
    executor->QueueRequest(With<PlayRequest>("round 2"));
    Frames(10);
    EXPECT_EQ(upgrades, 1);
    EXPECT_TRUE(executor->Stop);
    EXPECT_EQ(received.Server()->ServerMessage, "force upgrade");
    // Both rounds were queued, but after the first answer "round 2" is not sent.
    EXPECT_EQ(server.posts.size(), 1);
    // Other refusals take a persisted request off the stored list. This one leaves even the
    // answered "round 1" there, so both rounds can be replayed after a later login.
    EXPECT_EQ(Stored()->Requests.size(), 2);
}

TEST_F(Executor, LogoutFromWithinAReceiverDropsEveryQueueSafely)
{
    Login();
    executor->QueueRequest(With<PingRequest>("in flight elsewhere"));
    executor->QueueRequest(Echo("logs out"), [&](std::shared_ptr<EchoAnswer>, std::shared_ptr<const Error>) {
        // Runs while the executor is handing on an answer, so the queue it is working on is
        // dropped in the middle of that work. It must not rely on that queue once the receiver
        // returns.
        executor->Logout(true, true);
    });
    executor->QueueRequest(Echo("dropped"));
    Frames(2);
    ASSERT_EQ(server.posts.size(), 2);
    // Two requests are in flight and both are answered, so one answer belongs to a queue other
    // than the one whose receiver logs out.
    server.Answer(FakeServer::Echo(server.posts[1]));
    server.Answer(FakeServer::Echo(server.posts[0]));
    Frames(5);
    EXPECT_TRUE(executor->IsLoggedOut());
    EXPECT_EQ(executor->QueueSize(), 0);
    // "dropped" was behind "logs out" in the same queue and never left.
    EXPECT_EQ(server.posts.size(), 2);

    // Requests after the logout wait for the next login.
    executor->QueueRequest(Echo("later"));
    Frames(2);
    EXPECT_EQ(server.posts.size(), 2);
}

TEST_F(Executor, BodyLogsMaskSessionsAndTickets)
{
    server.server = [](const Posted& p) {
        // The secrets sit in a nested object, so masking only the top level would not be enough.
        return FakeServer::Reply(
            p, R"({"status":"OK","tickets":5,"user":{"password":"hunter2","session":"S-99","pushToken":"p"}})");
    };
    executor->LogHTTPBodies = true;
    Login();
    CapturedLog log;
    executor->QueueRequest(Echo("logged"));
    Frames(3);
    EXPECT_TRUE(log.Contains("Request(default)(https://api.test/test/echo):{"));
    EXPECT_TRUE(log.Contains("Received Response(default)(https://api.test/test/echo): {"));
    EXPECT_TRUE(log.Contains(R"("session":"***")"));
    EXPECT_TRUE(log.Contains(R"("pushToken":"***")"));
    // A member called tickets keeps its value, so names are matched whole: masking every name that
    // begins with ticket would break this.
    EXPECT_TRUE(log.Contains(R"("tickets":5)"));
    // S-42 goes out with the request and S-99 comes back in the answer, so both directions have to
    // be masked.
    EXPECT_FALSE(log.Contains("S-42"));
    EXPECT_FALSE(log.Contains("S-99"));
    EXPECT_FALSE(log.Contains("hunter2"));
    EXPECT_FALSE(log.Contains(server.posts[0].Text("ticket")));
}

TEST_F(Executor, ActivityRidesInEveryHeaderAndCanBeSent)
{
    server.server = [](const Posted& posted) { return FakeServer::Reply(posted, "{}"); };
    ApplicationActivityStatus playing;
    playing.activityId = 3;
    executor->UpdateApplicationActivity(playing, true); // logged out: nothing is sent
    Login();
    // The activity is fixed when a request is queued, not when it is sent: this one carries 3,
    // although 4 is set before any frame runs.
    executor->QueueRequest(Echo("with activity"));
    playing.activityId = 4;
    executor->UpdateApplicationActivity(playing, true);
    Frames(5);
    // The echo and the second update. The update made while logged out was not sent, but its
    // activity was kept and travels in the echo.
    ASSERT_EQ(server.posts.size(), 2);
    const auto activity = [](const Posted& posted) {
        return json::AsInteger(*json::Find(*json::Find(*posted.payload, "applicationActivityStatus"), "activityId"));
    };
    EXPECT_EQ(activity(server.posts[0]), 3);
    EXPECT_EQ(server.posts[1].url, "https://api.test/user/updateOnlinePresence");
    EXPECT_EQ(activity(server.posts[1]), 4);
}

TEST_F(Executor, WhatWasStoredBeforeARequestIsOnDiskBeforeItLeaves)
{
    // A claim kept in the same frame as the request that pays it, which leaves before the frame's end.
    bool claimOnDisk = false;
    server.server = [&](const Posted& posted) {
        // Looked up as the request arrives. A look after the test's frames would prove nothing, as
        // the claim would have been written by then anyway.
        claimOnDisk = QFile::exists(folder + "/claim");
        return FakeServer::Echo(posted);
    };
    Login();
    Frames(1);
    store->PutSoon("claim", QString("made"));
    EXPECT_FALSE(QFile::exists(folder + "/claim")) << "written before the frame's end";
    Received received;
    executor->QueueRequest(Echo("pay"), received.Receiver());
    // Update without RunFrames starts the request inside the same frame, so the claim cannot have
    // been written by an ordinary frame end.
    executor->Update();
    Frames(2);
    ASSERT_EQ(server.posts.size(), 1);
    EXPECT_TRUE(claimOnDisk);
    EXPECT_EQ(received.calls, 1);
}

TEST_F(Executor, ARequestStillWaitingForTheWriterIsNotSentOnceTheExecutorIsGone)
{
    // As the game closes down: the executor, and the transport after it, go while the writer still holds a write.
    server.server = [](const Posted& posted) { return FakeServer::Echo(posted); };
    Login();
    // Atomic because the test sets it while the writer's thread reads it.
    std::atomic<bool> letGo = false;
    Files::WriteSoon(
        folder + "/slow", [] { return QByteArray("made"); },
        [&](const QByteArray& bytes) {
            // The count bounds the wait: 10,000 sleeps of at least 1 ms are ten seconds or a
            // little more, after which the writer goes on even if it was never released.
            for (int waited = 0; !letGo && waited < 10000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return bytes;
        });
    executor->QueueRequest(Echo("late"));
    executor->Update();
    // The executor has to go before the write is released. Released earlier, the request could
    // rightly leave and the test would show nothing.
    executor.reset();
    letGo = true;
    RunFrames(2);
    EXPECT_TRUE(server.posts.isEmpty());
}

TEST_F(Executor, ARequestBehindASlowWriteLeavesFromTheWritersSideWhileTheMainThreadGoesOn)
{
    // The writer is held in a write until the test lets it go: the main thread sends nothing and waits for nothing,
    // and the request leaves, the file on disk, once the write is done. Nothing owed: a request leaves at once.
    server.server = [](const Posted& posted) { return FakeServer::Echo(posted); };
    Login();
    executor->QueueRequest(Echo("first"));
    executor->Update();
    EXPECT_EQ(server.posts.size(), 1) << "a request with no write ahead of it waited";
    Frames(2);

    const QString claim = folder + "/slow-claim";
    std::atomic<bool> letGo = false;
    // Set when the held write goes on. If it is still false after Update, then Update returned
    // without waiting for the writer.
    std::atomic<bool> sealed = false;
    Files::WriteSoon(
        claim, [] { return QByteArray("made"); },
        [&](const QByteArray& bytes) {
            for (int waited = 0; !letGo && waited < 10000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sealed = true;
            return bytes;
        });
    bool claimOnDisk = false;
    server.server = [&](const Posted& posted) {
        // Read at the moment of sending, so it shows whether the file was already there when the
        // request left.
        claimOnDisk = QFile::exists(claim);
        return FakeServer::Echo(posted);
    };
    Received received;
    executor->QueueRequest(Echo("pay"), received.Receiver());
    executor->Update();
    // This and the number of posts are read before the release. Afterwards the writer may finish
    // at any moment, and both values would depend on timing.
    const bool updateOutranTheWrite = !sealed;
    const qsizetype sentMeanwhile = server.posts.size();
    letGo = true;
    EXPECT_TRUE(updateOutranTheWrite) << "the main thread waited for the writer";
    // The one post is "first", from before the write was held.
    EXPECT_EQ(sentMeanwhile, 1) << "sent before the write ahead of it was done";
    Frames(2);
    ASSERT_EQ(server.posts.size(), 2);
    EXPECT_TRUE(claimOnDisk);
    EXPECT_EQ(received.calls, 1);
}

TEST_F(Executor, AnAnswerReadAheadIsReadOnAWorkerAndHandedOnInTheFrameAnOrdinaryOneIs)
{
    Login();
    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "an answer that fits" : "an answer that does not fit");
        // Clearing the posts makes 0 and 1 the indexes of this round's two requests.
        server.posts.clear();
        std::shared_ptr<ReadAnswer> large;
        std::shared_ptr<const Error> largeError;
        Received ordinary;
        executor->QueueRequest(With<ReadAheadRequest>("large"),
                               [&](std::shared_ptr<ReadAnswer> answer, std::shared_ptr<const Error> error) {
                                   large = std::move(answer);
                                   largeError = std::move(error);
                                   // The large answer arrives first, so its receiver must run
                                   // first, even though it is read on another thread.
                                   EXPECT_EQ(ordinary.calls, 0) << "the answers were handed on out of their order";
                               });
        executor->QueueRequest(Echo("ordinary"), ordinary.Receiver());
        Frames(2);
        // Both can be in flight at once only because they are on different queues.
        ASSERT_EQ(server.Waiting(), 2);
        // Both answers arrive between two frames, and the next frame hands both on.
        server.Answer(fits ? FakeServer::Reply(server.posts[0], R"({"status":"OK","text":"large"})")
                           : FakeServer::Reply(server.posts[0], R"({"text":[1]})"));
        server.Answer(FakeServer::Echo(server.posts[1]));
        // A single frame for both: reading ahead must not delay an answer by a frame.
        Frames(1);
        ASSERT_EQ(ordinary.calls, 1);
        EXPECT_EQ(ordinary.answer->text, "ordinary");
        if (fits) {
            ASSERT_NE(large, nullptr);
            EXPECT_EQ(large->text, "large");
            EXPECT_NE(large->readOn, std::this_thread::get_id()) << "the answer was read on the main thread";
        } else {
            // A failed read on a worker must reach the receiver as the same error as a failed read
            // of an ordinary answer.
            EXPECT_EQ(large, nullptr);
            ASSERT_NE(dynamic_cast<const ConnectorError*>(largeError.get()), nullptr);
            EXPECT_EQ(dynamic_cast<const ConnectorError*>(largeError.get())->Reason,
                      ConnectorErrorReason::DeserializationError);
        }
    }
}
