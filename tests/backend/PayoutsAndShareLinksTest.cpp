/*
 * Tests payouts, share links and install attribution for player 7, with the module under test
 * started by StartLoggedIn. Answers needed at login, and the DynamicLinkService where one is used,
 * are set up before that call, because the share module asks for its install count when the player
 * logs in. Results are then read from the promise of a request, the persisted share data, the
 * posted bodies, the log or the OnInvitedBy event.
 */
#include "LoggedInModule.h"
#include "backend/extras/PaymentMethods.h"
#include "backend/extras/ShareTheLoveMethods.h"
#include "engine/core/Services.h"
#include "platform/wrappers/DynamicLinkServiceWrapper.h"

#include <QUrlQuery>

using namespace CorvaneApi;

namespace {

/// A link service that gives up on every link.
class CancellingLinkService : public DynamicLinkService {
public:
    // The promise is already rejected when it is returned, so the module meets the cancellation
    // without waiting for the service.
    Promise<ShortDynamicLink> GetShortLinkAsync(const DynamicLinkComponents&, DynamicLinkPathLength) override
    {
        return Promise<ShortDynamicLink>::Rejected(DynamicLinkCancelled("gave up"));
    }
};

// An accepted answer with no further members, for requests whose result a test does not look at.
const QByteArray Ok = R"({"status":"OK"})";

} // namespace

TEST(Payouts, APayoutIsKeptUntilAnsweredAndGivesTheTransaction)
{
    BackendServer server;
    auto* payments = StartLoggedIn<PaymentMethods>(server);
    // No answer is scripted for the payout, so it stays open until the test answers it by hand.
    // Commerce is left out by StartLoggedIn, so the single waiting request is the payout.
    const auto payout = payments->RequestStartFullPayout("Ada", "Lovelace", "GB", "lettaro://payout");
    ASSERT_TRUE(RunUntil([&] { return server.http->Waiting() == 1; }));
    // Until the answer comes the request is stored, to be sent again after a restart.
    EXPECT_TRUE(Corvane::Instance()->Persistence()->Contains(QueueExecutor::PersistedRequestPrefixKey + "7"));
    const Posted sent = server.PostsTo("payments/startFullPayout").first();
    EXPECT_EQ(sent.Text("firstName"), "Ada");
    EXPECT_EQ(sent.Text("lastName"), "Lovelace");
    EXPECT_EQ(sent.Text("countryCode"), "GB");
    EXPECT_EQ(sent.Text("urlScheme"), "lettaro://payout");
    server.http->Answer(FakeServer::Reply(
        sent, R"({"status":"OK","transactionId":"tx-9","endUserUrl":"https://pay.test/tx-9","result":"started"})"));
    const PayoutResponse response = Await(payout);
    EXPECT_EQ(response.TransactionId(), "tx-9");
    EXPECT_EQ(response.EndUserUrl(), "https://pay.test/tx-9");
    EXPECT_EQ(response.Result(), "started");
}

TEST(ShareLinks, TheInstallCountAtLoginKeepsTheStoredLinkAndReference)
{
    BackendServer server;
    ShareTheLovePersistedData earlier;
    // The stored count 2 differs from the answered 5, so the wait below can end only when the
    // login's answer has been stored. The link and reference are missing from that answer and must
    // survive it.
    earlier.Set(ShareTheLoveData{"https://old.link", "ref-1", 2});
    server.On("sharethelove/installCount", QByteArray(R"({"status":"OK","installCount":5})"));
    auto* share = StartLoggedIn<ShareTheLoveMethods>(server);
    ASSERT_TRUE(RunUntil([&] { return share->PersistedData().GetInstallCount() == 5; }));
    EXPECT_EQ(share->PersistedData().GetLink(), "https://old.link");
    EXPECT_EQ(share->PersistedData().Get()->_linkReference, "ref-1");

    server.On("sharethelove/createLink", QByteArray(R"({"status":"OK","link":"https://server.link/abc"})"));
    const ShareTheLoveData made = Await(share->RequestCreateServerShareLink());
    EXPECT_EQ(made._link, "https://server.link/abc");
    // The answer brought only a link. The count 5 is still the one from the login, which shows
    // that the new link is merged into the stored data.
    EXPECT_EQ(made._installCount, 5);
}

TEST(ShareLinks, ADynamicLinkCarriesTheServersReferenceAndThisGamesApps)
{
    BackendServer server;
    Services::Provide<DynamicLinkService>(std::make_shared<DesktopDynamicLinkService>());
    server.On("sharethelove/installCount", Ok);
    server.On("sharethelove/createLinkReference", QByteArray(R"({"status":"OK","linkReference":"r42"})"));
    auto* share = StartLoggedIn<ShareTheLoveMethods>(server);
    // Capturing starts after the login, so the log holds only what creating the links writes.
    CapturedLog log;
    const ShortDynamicLink link = Await(share->RequestCreateDynamicShareLink());
    const QUrlQuery query(link.url);
    // The invite is a link inside the query of another link, and queryItemValue may leave some
    // characters percent-encoded, so it is decoded before the comparison.
    EXPECT_EQ(QUrl::fromPercentEncoding(query.queryItemValue("link").toUtf8()),
              "https://fernhollow.com/lettaro/invite?invitedby=r42");
    EXPECT_EQ(query.queryItemValue("apn"), "com.fernhollow.lettaro");
    EXPECT_TRUE(link.url.toString().startsWith("https://go.fernhollow.com/lettaro/"));
    EXPECT_EQ(share->PersistedData().Get()->_linkReference, "r42");
    EXPECT_TRUE(log.Contains("[ShareTheLoveMethods] Generated short link: https://go.fernhollow.com/lettaro/"));
    EXPECT_TRUE(log.Contains("long form"));

    // The module is already running, so this also checks that it uses the service provided last.
    Services::Provide<DynamicLinkService>(std::make_shared<CancellingLinkService>());
    const auto cancelled = share->RequestCreateDynamicShareLink();
    // The promise is expected to be rejected, so the test waits only until it is settled. Value()
    // then throws the stored exception.
    ASSERT_TRUE(RunUntil([&] { return !cancelled.IsPending(); }));
    EXPECT_THROW(cancelled.Value(), DynamicLinkCancelled);
    EXPECT_TRUE(log.Contains("[ShareTheLoveMethods] Creating the short link was cancelled"));
}

TEST(ShareLinks, OnlyAStrongLinkWithAReferenceAttributesTheInstallAndOnlyOnce)
{
    BackendServer server;
    auto links = std::make_shared<DesktopDynamicLinkService>();
    Services::Provide<DynamicLinkService>(links);
    server.On("sharethelove/installCount", Ok);
    server.On("sharethelove/attributeInstallation", Ok);
    auto* share = StartLoggedIn<ShareTheLoveMethods>(server);
    ServiceWrappers::DynamicLinkServiceWrapper::Init();
    QStringList invited;
    QObject listener;
    // The flag becomes a suffix, so one list shows both arguments: r7 with true is recorded as "r7
    // friends".
    share->OnInvitedBy.Subscribe(&listener, [&](const QString& reference, bool friends) {
        invited.append(reference + (friends ? " friends" : ""));
    });

    const QUrl invite("https://fernhollow.com/lettaro/invite?invitedby=r7");
    // Each of these two links misses one condition: the first has a reference but a weak match,
    // the second a strong match but no invitedby.
    links->OnDynamicLinkReceived.Raise({{invite, LinkMatchStrength::Weak}});
    links->OnDynamicLinkReceived.Raise({{QUrl("https://fernhollow.com/lettaro/news"), LinkMatchStrength::Strong}});
    // A request that must not come cannot be waited for, so a few frames give it the chance to
    // appear.
    RunFrames(5);
    EXPECT_TRUE(server.PostsTo("sharethelove/attributeInstallation").isEmpty());

    links->Receive(invite);
    ASSERT_TRUE(RunUntil([&] { return !invited.isEmpty(); }));
    EXPECT_EQ(invited, QStringList({"r7 friends"}));
    const Posted sent = server.PostsTo("sharethelove/attributeInstallation").first();
    EXPECT_EQ(sent.Text("linkReference"), "r7");
    EXPECT_TRUE(json::AsBool(Member(*sent.payload, "beFriends")));

    CapturedLog log;
    // This link meets both conditions, so only the attribution made before can hold it back, and
    // the number of posts stays at one.
    links->OnDynamicLinkReceived.Raise({{invite, LinkMatchStrength::Strong}});
    RunFrames(5);
    EXPECT_TRUE(log.Contains("Install already attributed. Doing nothing..."));
    EXPECT_EQ(server.PostsTo("sharethelove/attributeInstallation").size(), 1);
}
