#include "connector/wire/records/requests/clan/RefreshClan.h"
#include "connector/wire/records/requests/commerce/RequestCacheableCommerceDetails.h"
#include "connector/wire/records/requests/commerce/RequestConsumeProductBatch.h"
#include "connector/wire/records/requests/commerce/SyncWalletsRequest.h"
#include "connector/wire/records/requests/game/RequestSettings.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerRefresh.h"
#include "connector/wire/records/requests/ranking/RequestGetRanking.h"
#include "connector/wire/records/requests/user/RequestIdentify.h"
#include "connector/wire/records/requests/user/RequestLogin.h"
#include "connector/wire/records/requests/userstate/RequestReadUserState2.h"
#include "connector/wire/records/requests/userstate/RequestReadUserStateBatched.h"
#include "connector/wire/records/requests/userstate/RequestWriteUserState2.h"
#include "connector/wire/records/requests/userstate/RequestWriteUserStateBatched.h"
#include "support/Testing.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

nlohmann::json BodyOf(const RequestBase& request)
{
    return nlohmann::json::parse(ToJson(request).toStdString());
}

struct Save {
    int coins = 0;
    void Members(JsonMembers& member) { member("coins", coins); }
};

template <class Make>
std::string FailureOf(Make make)
{
    try {
        make();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(RequestBodies, OwnMembersTakeThePlaceOfHeaderMembersOfTheSameName)
{
    RequestLogin login;
    login.RequestBase::advertisingId = "from the header";
    login.advertisingId = "own";
    login.updateDevice = true;
    const QByteArray text = ToJson(login);
    EXPECT_EQ(text.count("\"advertisingId\""), 1);
    EXPECT_EQ(BodyOf(login)["advertisingId"], "own");
    EXPECT_TRUE(BodyOf(login)["user"].is_null());

    RequestIdentify identify;
    identify.userId = 5;
    identify.RequestBase::userId = 9;
    identify.deviceId = "device";
    EXPECT_EQ(BodyOf(identify)["userId"], 5);
    EXPECT_EQ(BodyOf(identify)["deviceId"], "device");

    RequestGetRanking ranking;
    ranking.nameSpace = "season1";
    EXPECT_EQ(BodyOf(ranking)["namespace"], "season1");
}

TEST(RequestBodies, UserStateRequestsValidateAndCarryTheStateAsText)
{
    EXPECT_EQ(BodyOf(RequestWriteUserState2("save", std::shared_ptr<Save>()))["userStateData"], "null");
    const RequestWriteUserState2 write("save", "slot-1", Save{.coins = 12});
    EXPECT_EQ(write.userStateData, R"({"coins":12})");
    EXPECT_EQ(write.userStateNamespace, "slot-1");
    const RequestReadUserState2 read("save", QString());
    EXPECT_TRUE(BodyOf(read)["userStateData"].is_null());
    EXPECT_TRUE(BodyOf(read)["userStateNamespace"].is_null());

    EXPECT_EQ(FailureOf([] { RequestReadUserState2(QString(), "a"); }), "user state type must be provided");
    EXPECT_EQ(FailureOf([] { RequestWriteUserState2("save", "no spaces", Save()); }), "Invalid namespace no spaces");

    const QList<UserStateRequestElement> one{UserStateRequestElement(7, "save", "main", "{}")};
    const QList<UserStateRequestElement> eight(8, one[0]);
    EXPECT_EQ(RequestReadUserStateBatched(one).requestBatch.size(), 1);
    EXPECT_EQ(RequestWriteUserStateBatched(eight).requestBatch.size(), 8);
    EXPECT_EQ(FailureOf([&] { RequestReadUserStateBatched(eight + one); }), "batch size too big");
    EXPECT_EQ(FailureOf([] { RequestWriteUserStateBatched(QList<UserStateRequestElement>()); }),
              "minimum batch size error");
}

TEST(RequestBodies, NestedRequestsAndRecordsAreWholeObjects)
{
    EXPECT_TRUE(BodyOf(RequestSettings())["user"].is_object());

    RequestConsumeProduct consume;
    consume.productName = "gem";
    consume.numberOfProducts = 2;
    RequestConsumeProductBatch batch;
    batch.commerceRequests = {consume};
    const auto nested = BodyOf(batch)["commerceRequests"][0];
    EXPECT_EQ(nested["productName"], "gem");
    EXPECT_EQ(nested["numberOfProducts"], 2);
    EXPECT_EQ(nested["currency"], 0);
    EXPECT_EQ(nested["userId"], 0);
    EXPECT_TRUE(nested["session"].is_null());

    RequestCacheableCommerceDetails details;
    details.productListCacheEntry = std::make_shared<ProductListCacheEntry>();
    auto stored = std::make_shared<CommerceListProductsResponse>();
    stored->cacheKey = "key";
    stored->cacheTimestamp = "stamp";
    details.productListCacheEntry->CopyCacheKeys(stored);
    EXPECT_EQ(BodyOf(details)["productListCacheEntry"]["cacheKey"], "key");
    EXPECT_EQ(BodyOf(details)["productListCacheEntry"]["cacheTimestamp"], "stamp");

    RequestMultiplayerRefresh refresh;
    CacheEntryForRequest room;
    room.cacheKey = "room1";
    refresh.roomCacheEntries = {room};
    EXPECT_EQ(BodyOf(refresh)["roomCacheEntries"][0]["cacheKey"], "room1");
    EXPECT_EQ(BodyOf(refresh)["status"], nullptr);

    const wire::ClanRequests::RefreshClan clan(ClanId(77), "key", "stamp");
    EXPECT_EQ(BodyOf(clan)["clanId"], 77);
    EXPECT_EQ(BodyOf(clan)["cacheKey"], "key");
    EXPECT_EQ(BodyOf(clan)["cacheTimestamp"], "stamp");
}

TEST(RequestBodies, WalletSyncSendsTheSourceOnlyOnceItIsSet)
{
    SyncWalletsRequest sync;
    EXPECT_EQ(sync.SyncSourceUserId(), 0);
    EXPECT_TRUE(BodyOf(sync)["syncSourceUserId"].is_null());
    sync.SetSyncSourceUserId(42);
    EXPECT_EQ(sync.SyncSourceUserId(), 42);
    EXPECT_EQ(BodyOf(sync)["syncSourceUserId"], 42);
    EXPECT_FALSE(BodyOf(sync).contains("SyncSourceUserId"));
}
