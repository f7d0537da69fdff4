#include "connector/QueueExecutor.h"
#include "connector/WebRequestHttpExecutor.h"
#include "connector/wire/records/requests/commerce/RequestPurchase2.h"
#include "engine/core/Clock.h"
#include "server/TestClient.h"
#include "support/Testing.h"

#include <QUrl>

// The game's own request executor against the server: a retry after a lost answer is the same request, which the
// server answers as it answered the first send and carries out once; a game whose clock is far from the server's
// is told the server's time and goes on from there.

namespace {

/// Hands each post to the server, and loses the answers it is told to lose after the server has handled them.
class LossyLine : public Http {
public:
    explicit LossyLine(GameServer& server) : _server(server) {}

    int answersToLose = 0;
    /// How far the server's clock stands behind the game's.
    TimeSpan serverBehind;
    QList<QString> tickets;

    Promise<HttpAnswer> Post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers, int) override
    {
        const QString path = url.path().section("/api/", 1);
        const QByteArray iv = Encryption::StringToByteArray(headers.value("payload-session"));
        const auto sent = JsonValue::Parse(Encryption::DecryptDecompress(_server.Secrets().SharedKeyBytes(), iv, body));
        tickets.append(json::AsText(*json::Find(*sent, "ticket")));
        Clock::Shift(-serverBehind);
        const GameServer::Answer answer = _server.Handle(path, headers.value("payload-session"), body);
        Clock::Shift(serverBehind);
        Promise<HttpAnswer> promise;
        if (answersToLose > 0) {
            --answersToLose;
            promise.Resolve(HttpAnswer{.failed = true, .errorMessage = "Connection reset"});
        } else {
            promise.Resolve(HttpAnswer{.status = answer.status, .body = answer.body});
        }
        return promise;
    }
    Promise<HttpAnswer> Get(const QUrl&, const HttpHeaders&, int) override { return Promise<HttpAnswer>(); }

private:
    GameServer& _server;
};

struct Game {
    Game(GameServer& server, const TestClient& player) : line(server)
    {
        executor = std::make_unique<QueueExecutor>("http://127.0.0.1/api/", server.Secrets(), nullptr,
                                                   std::make_shared<WebRequestHttpExecutor>(line));
        executor->Version = player.version;
        executor->DeviceId = player.deviceId;
        executor->UserId = player.userId;
        executor->Session = player.session;
    }
    void Seconds(double seconds)
    {
        for (int frame = qRound(seconds * 60); frame > 0; --frame) {
            RunFrames(1);
            executor->Update();
        }
    }
    std::shared_ptr<Purchase2Response> Buy(const QString& product, int count)
    {
        RequestPurchase2 request;
        request.product = std::make_shared<CommerceProduct>();
        request.product->name = product;
        request.numberOfProducts = count;
        request.currencies = {10};
        std::shared_ptr<Purchase2Response> answer;
        executor->QueueRequest(request, [&](std::shared_ptr<Purchase2Response> response, std::shared_ptr<const Error>) {
            answer = std::move(response);
        });
        Seconds(30);
        return answer;
    }

    LossyLine line;
    std::unique_ptr<QueueExecutor> executor;
};

qint64 Balance(TestClient& player)
{
    return player.Ask<CommerceWallet>("commerce/getBalance", R"({"currency":"10"})").amount;
}

} // namespace

TEST(GameClient, ARetryAfterALostAnswerGetsTheFirstAnswerAndIsCarriedOutOnce)
{
    GameServer server(TemporaryFolder());
    TestClient player = NewPlayer(server, "device");
    Game game(server, player);
    game.line.answersToLose = 2;
    const auto granted = game.Buy("product_gems_1", 7);
    ASSERT_TRUE(granted);
    ASSERT_EQ(game.line.tickets.size(), 3);
    EXPECT_EQ(game.line.tickets[0], game.line.tickets[2]);
    EXPECT_EQ(granted->wallets.value(0).amount, 7);
    EXPECT_EQ(Balance(player), 7);

    // The next purchase is a request of its own.
    game.line.answersToLose = 1;
    ASSERT_TRUE(game.Buy("spend_one_gem", 2));
    EXPECT_NE(game.line.tickets[3], game.line.tickets[0]);
    EXPECT_EQ(Balance(player), 5);
}

TEST(GameClient, AGameWhoseClockIsDaysOffLearnsTheServersTimeFromItsRefusalAndIsServed)
{
    GameServer server(TemporaryFolder());
    TestClient player = NewPlayer(server, "device");
    Game game(server, player);
    // The player set the device's clock three days on; the server's stays where it was.
    game.line.serverBehind = TimeSpan::FromDays(3);
    ASSERT_TRUE(game.Buy("product_gems_1", 3));
    ASSERT_TRUE(game.Buy("spend_one_gem", 1));
    // Only the first request was refused, once; the rest were stamped on the server's clock from the start.
    EXPECT_EQ(game.line.tickets.size(), 3);
    EXPECT_EQ(Balance(player), 2);
}
