/*
 * Reads sample documents into wire records, writes them again and compares the two as parsed JSON.
 * The macros hold objects that occur in several answers, spliced into larger documents by joining
 * string literals. Of ties a document to the record type that reads it, and each test hands the
 * fixtures of one family to ExpectRoundTrips, which reports the differences. Only the mapping
 * between members and JSON is covered here; what the records do with their values is not.
 */
#include "connector/wire/records/clan/ClanActions.h"
#include "connector/wire/records/clan/ClanApiInvocation.h"
#include "connector/wire/records/clan/ClanId.h"
#include "connector/wire/records/clan/ClanResult.h"
#include "connector/wire/records/clan/ClanSearchExpression.h"
#include "connector/wire/records/clan/ClanSearchResult.h"
#include "connector/wire/records/clan/ClanTemplateId.h"
#include "connector/wire/records/clan/ClanTemplates.h"
#include "connector/wire/records/commerce/BundleConfig.h"
#include "connector/wire/records/commerce/CachableCommerceDetails.h"
#include "connector/wire/records/commerce/CommerceConsumeBundleResponse.h"
#include "connector/wire/records/commerce/CommerceConsumeProductBatchResponse.h"
#include "connector/wire/records/commerce/CommerceWalletsResponse.h"
#include "connector/wire/records/commerce/ExchangeRate.h"
#include "connector/wire/records/commerce/GetMultipleBalancesResponse.h"
#include "connector/wire/records/commerce/Purchase2Response.h"
#include "connector/wire/records/commerce/PurchaseHistory.h"
#include "connector/wire/records/happenings/HappeningsResponses.h"
#include "connector/wire/records/multiplayer/InitEngineParameters.h"
#include "connector/wire/records/multiplayer/MatchmakerParameters.h"
#include "connector/wire/records/multiplayer/MatchmakingResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"
#include "connector/wire/records/privacy/ImageList.h"
#include "connector/wire/records/privacy/ImageUpload.h"
#include "connector/wire/records/privacy/InstallCountResponse.h"
#include "connector/wire/records/privacy/PrivacyResponse.h"
#include "connector/wire/records/privacy/ShareTheLoveLinkReferenceResponse.h"
#include "connector/wire/records/privacy/ShareTheLoveResponse.h"
#include "connector/wire/records/privacy/StartPayoutResponse.h"
#include "connector/wire/records/privacy/UserImageUpload.h"
#include "connector/wire/records/questions/QuestionStatistic.h"
#include "connector/wire/records/questions/QuestionsWithDifficulty.h"
#include "connector/wire/records/questions/QuestionsWithDifficultyResponse.h"
#include "connector/wire/records/settings/BatchedEventData.h"
#include "connector/wire/records/settings/Settings.h"
#include "connector/wire/records/social/CacheableChatThread.h"
#include "connector/wire/records/social/CacheableChatThreadOverviewList.h"
#include "connector/wire/records/social/CacheableFriendshipList.h"
#include "connector/wire/records/social/OnlineStatusResponse.h"
#include "connector/wire/records/statistics/GetStatisticsResponse.h"
#include "connector/wire/records/statistics/GetUpdatedStatisticRequest.h"
#include "connector/wire/records/statistics/RankingResponse.h"
#include "connector/wire/records/statistics/RankingUpdate.h"
#include "connector/wire/records/statistics/UpdateStatisticEntry.h"
#include "connector/wire/records/statistics/UpdateStatisticsResponse.h"
#include "connector/wire/records/statistics/UpdateStatisticsResponseEntry.h"
#include "connector/wire/records/user/AccountTokenResponse.h"
#include "connector/wire/records/user/ApplicationActivityStatus.h"
#include "connector/wire/records/user/FindOnlineUsersResponse.h"
#include "connector/wire/records/user/FindOnlineUsersStatisticsRequest.h"
#include "connector/wire/records/user/IdentifyResponse.h"
#include "connector/wire/records/user/ReportContext.h"
#include "connector/wire/records/user/UserDescription.h"
#include "connector/wire/records/user/UserList.h"
#include "connector/wire/records/user/UserStateBatchResponse.h"
#include "connector/wire/records/user/UserStateRequestElement.h"
#include "connector/wire/records/user/UserStateResponse.h"
#include "support/Testing.h"

#include <nlohmann/json.hpp>

// Each fixture holds every member of its record, under the name the server uses, so reading it and writing it again
// must give the same document: a member under a wrong name, or one left out, shows as a difference.

namespace {

// One document and the way to send it through its record. The type itself is not part of the
// struct, so fixtures of unrelated records fit in one list. The two text pointers are not owned
// and must outlive the fixture; the string literals used below do.
struct Fixture {
    const char* record;
    const char* json;
    QByteArray (*roundTrip)(const QByteArray&);
};

// T must be named at the call, as nothing in the arguments gives it away. It has to match the name
// in `record`, which serves only to label a failure.
template <class T>
Fixture Of(const char* record, const char* json)
{
    // The lambda captures nothing, and for that reason converts to the plain function pointer in
    // Fixture. T is fixed inside it at compile time.
    return {record, json, [](const QByteArray& text) { return ToJson(FromJson<T>(text)); }};
}

// A mismatch is reported and the loop goes on to the next fixture. An exception, from JSON that
// does not parse or that the record refuses, ends the whole test and leaves the fixtures after it
// unchecked.
void ExpectRoundTrips(const QList<Fixture>& fixtures)
{
    for (const Fixture& fixture : fixtures) {
        // Both sides are compared as parsed values, so spaces and the order of members do not
        // count. The order of array elements does, and so does the difference between null, an
        // empty string and an absent member. Numbers compare by value: 30 equals 30.0.
        const auto expected = nlohmann::json::parse(fixture.json);
        const auto written = nlohmann::json::parse(fixture.roundTrip(fixture.json).toStdString());
        // Prints both documents whole, with members sorted the same way on both sides, so a
        // missing or misnamed member can be found by laying one line over the other.
        EXPECT_EQ(written, expected) << fixture.record << "\n written: " << written.dump()
                                     << "\nexpected: " << expected.dump();
    }
}

// The members of a user without the braces around them, so that SessionUser can add its own after
// a comma. A use must supply both braces. The read-write state is a string that contains JSON,
// hence its escaped quotes; it has to come back as a string and not as a nested object.
#define USER                                                                                                           \
    R"("status":"OK","cacheKey":"k1","cacheTimestamp":"t1","userId":7,"username":"Ann","userNameForTag":"Ann",)"       \
    R"("userNameDigitTag":"0042","publicClientReadState":"{}","publicClientReadWriteState":"{\"a\":1}",)"              \
    R"("applications":[3],"avatarId":4,"facebookId":"fb","useFacebookImage":true,"avatarId2":5,)"                      \
    R"("applicationAvatarUrl":"http://a/b.png","banned":false)"
// A complete object with its braces, ready to stand as an array element. It has a status and cache
// members of its own, even inside an answer that has them too.
#define WALLET                                                                                                         \
    R"({"status":"OK","cacheKey":"w","cacheTimestamp":"wt","userId":7,"applicationId":2,"currency":10,)"               \
    R"("amount":500,"autoRefillTimestamp":99})"
// The status is null here and must stay null, not turn into an empty string. The bundle entry has
// no weight, while the BundleConfig fixture further down has one of 5: an absent weight may not be
// written as a number or as null, since either would be an extra member.
#define PRODUCT                                                                                                        \
    R"({"status":null,"productId":11,"applicationId":2,"type":1,"prices":[{"currency":1,"amount":20}],)"               \
    R"("sellPrices":[{"currency":2,"amount":5}],"name":"coins","foreignId":"store.coins",)"                            \
    R"("walletAmount":{"currency":1,"amount":100},"config":"{}","bundleConfig":{"numberOfEntriesToPick":2,)"           \
    R"("allowDuplicates":true,"bundleEntries":[{"productName":"gem","amount":3}]}})"
// -1 stands for an offer without an end, so the sign must survive. config is null and has to be
// written as null, not dropped.
#define OFFER                                                                                                          \
    R"({"campaignKey":"spring:3","productNames":["coins"],"availableItems":2,"offerEnds":-1,"limitedSupply":-1,)"      \
    R"("config":null})"
// product is null: a subscription can be read without one, and writing it must not make up an
// empty product.
#define SUBSCRIPTION                                                                                                   \
    R"({"status":"OK","applicationId":2,"product":null,"active":true,"autoRenewing":false,"expiresInUtc":123,)"        \
    R"("paymentPending":false})"
// Uses PARTICIPANT, which is defined only below. That works because a macro is expanded where ROOM
// is used, and both exist by then. A null chatThreadId means no thread and must not come back as
// 0, which would name one. The empty participantHistory is written as an empty array.
#define ROOM                                                                                                           \
    R"({"status":"OK","cacheKey":"r","cacheTimestamp":"rt","id":"room1","type":"duel","roomStatus":"ACTIVE",)"         \
    R"("visibility":"PRIVATE","lastUpdatedInUtc":20,"createdInUtc":10,"participants":[)" PARTICIPANT                   \
    R"(],"participantHistory":[],"gameId":"g1","gameType":"words","gameState":{"json":"{}","md5Hex":"99914b"},)"       \
    R"("chatThreadId":null})"
// The spelling differs from the user's: "usernameForTag" and "usernameDigitTag" here,
// "userNameForTag" and "userNameDigitTag" there. Both are needed as they stand, since names are
// matched by case. One state is a string and the other null, which covers both forms of such a
// member.
#define PARTICIPANT                                                                                                    \
    R"({"userId":7,"username":"Ann","usernameForTag":"Ann","usernameDigitTag":"0042","avatarId":1,)"                   \
    R"("avatarUrl":"u","publicReadState":"{}","publicWriteState":null,"metadata":[{"key":"k","value":"v"}]})"
// An aggregation with one entry and no rivalry entries. The empty list has to appear as [] in the
// output; leaving it out would count as a difference.
#define AGGREGATION                                                                                                    \
    R"({"offset":0,"from":1,"to":2,"entries":[{"name":"wins","value":3,"lastUpdate":4,"updates":5,)"                   \
    R"("metadata":[{"key":"k","value":"v"}]}],"rivalryEntries":[]})"
// The entries of nonMemberActionList are strings with JSON inside, and they go through here
// undecoded. "emojieId" is the name on the wire, so its spelling must be kept. staticDictionary is
// null where the two other dictionaries are strings, so a null and a text value are both covered.
#define CLAN                                                                                                           \
    R"({"clanId":77,"name":"Owls","members":[{"userId":7}],"leader":7,"publicDictionary":"{}",)"                       \
    R"("clanDictionary":"{}","staticDictionary":null,"memberCount":1,"maxMembers":30,"chat":{"lastUpdate":5,)"         \
    R"("messages":[{"senderUserId":7,"timestamp":6,"message":"hi","reactions":[{"emojieId":"e1","userId":8}]}]},)"     \
    R"("moderators":[8],"nonMemberActionList":["{\"join\":9}"],"updated":3,"created":2})"

} // namespace

// Covers records that hold a user, directly or in lists, and the records for user states and
// presence.
TEST(WireRecords, UserFamilyRoundTrips)
{
    // Watch the names of lists: UserList keeps its users under the singular "user",
    // IdentifyResponse under "users". In IdentifyResponse the user itself is null and must stay so
    // beside a filled wallet list. The elements of a state batch have no status, unlike a single
    // UserStateResponse, so writing one there would fail the comparison. Null appears for a
    // state's data and for its namespace, neither of which may become an empty string.
    ExpectRoundTrips({
        Of<User>("User", "{" USER "}"),
        Of<SessionUser>("SessionUser",
                        "{" USER R"(,"password":"pw","email":"a@b.c","session":"s","deviceId":"d",)"
                        R"("facebookAccessToken":"fa","facebookTokenForBusiness":"fb","facebookName":"Ann L",)"
                        R"("sex":"f","locale":"sv_SE","deviceToken":"dt","firebaseToken":"ft",)"
                        R"("brisolTags":["t"],"payer":true,"facebookIdsForBusiness":[{"appId":"1",)"
                        R"("appScopedUserId":"2"}],"abTests":[{"data":"x","group":"B","name":"test"}],)"
                        R"("inventory":[{"name":"gem","count":2}],"blockedUsers":[9],"adNetworkKey":null})"),
        Of<UserDescription>("UserDescription", R"({"username":"A","userNameForTag":"A","userNameDigitTag":"1"})"),
        Of<UserList>("UserList", R"({"status":"OK","user":[{)" USER "}]}"),
        Of<IdentifyResponse>("IdentifyResponse", R"({"status":"OK","users":[{"user":null,"wallets":[)" WALLET "]}]}"),
        Of<AccountTokenResponse>("AccountTokenResponse", R"({"status":"OK","token":"tok","expiration":5})"),
        Of<FindOnlineUsersResponse>("FindOnlineUsersResponse",
                                    R"({"status":"OK","users":[{"user":{)" USER R"(},"statisticEntries":[]}]})"),
        Of<FindOnlineUsersStatisticsRequest>("FindOnlineUsersStatisticsRequest",
                                             R"({"statisticNames":["wins"],"aggregation":"ALL_TIME"})"),
        Of<ApplicationActivityStatus>(
            "ApplicationActivityStatus",
            R"({"activityId":3,"presenceBucketUpdates":[{"namespace":"lobby","referenceValue":1200}]})"),
        Of<UserStateResponse>("UserStateResponse", R"({"status":"OK","userStateData":"{}","requestedUserId":7,)"
                                                   R"("userStateType":"save","userStateNamespace":"main"})"),
        Of<UserStateBatchResponse>("UserStateBatchResponse",
                                   R"({"status":"OK","batchedResponse":[{"userStateData":null,"requestedUserId":7,)"
                                   R"("userStateType":"save","userStateNamespace":null}]})"),
        Of<UserStateRequestElement>("UserStateRequestElement", R"({"requestedUserId":7,"userStateType":"save",)"
                                                               R"("userStateNamespace":"main","userStateData":"{}"})"),
        Of<ReportContext>("ReportContext", R"({"type":1,"message":"rude","chatThreadId":44})"),
    });
}

// Settings are mostly text that something else decodes later, so property values and configs have
// to pass through as strings, even when they hold "[]" or "{}".
TEST(WireRecords, SettingsAndEventFamilyRoundTrips)
{
    // mainRefreshTime has a fraction, 300.5, which an integer member would lose. The event's
    // clientTimestamp of 1700000000000 does not fit in 32 bits. Its value is null and is still
    // written.
    ExpectRoundTrips({
        Of<Settings>("Settings", R"({"status":"OK","properties":[{"key":"EventConfiguration","value":"[]"}],)"
                                 R"("timestamp":12,"mainRefreshTime":300.5,"chatRefreshTime":30.0,"adConfig":"{}",)"
                                 R"("bannerCampaigns":[{"foreignKey":"f","name":"n","frequency":3,"config":"{}"}]})"),
        Of<BatchedEventData>("BatchedEventData", R"({"name":"level_up","value":null,"clientTimestamp":1700000000000,)"
                                                 R"("tracks":[{"key":"level","value":"3"}]})"),
    });
}

// The catalogue comes in two shapes. CommerceDetails has flat lists under one status, while
// CachableCommerceDetails wraps each list in an object with its own status and cache members, so
// that a part can be stored by itself.
TEST(WireRecords, CommerceFamilyRoundTrips)
{
    // In the wrapped parts an empty status and a null cacheKey stand side by side, and each must
    // keep its form. The wallet lists are named differently as well: "wallet" in the two balance
    // answers, "wallets" in Purchase2Response. The awarded product has a null parent, which must
    // not become an empty product when written.
    ExpectRoundTrips({
        Of<CommerceDetails>("CommerceDetails",
                            R"({"status":"OK","cacheKey":"c","cacheTimestamp":"ct","products":[)" PRODUCT
                            R"(],"awards":[{"awardId":"a1","awardPrice":{"currency":1,"amount":2},"name":"gift"}],)"
                            R"("offers":[)" OFFER R"(],"subscriptions":[)" SUBSCRIPTION "]}"),
        Of<CachableCommerceDetails>(
            "CachableCommerceDetails",
            R"({"status":"OK","cacheKey":"c","cacheTimestamp":"ct","products":{"status":"OK","cacheKey":null,)"
            R"("cacheTimestamp":null,"groupName":"main","products":[]},"offers":{"status":"","cacheKey":null,)"
            R"("cacheTimestamp":null,"offers":[)" OFFER R"(]},"subscriptions":{"status":"","cacheKey":null,)"
            R"("cacheTimestamp":null,"subscriptions":[]}})"),
        Of<BundleConfig>("BundleConfig", R"({"bundleEntries":[{"productName":"gem","weight":5,"amount":1}],)"
                                         R"("numberOfEntriesToPick":1,"allowDuplicates":false})"),
        Of<CommerceWalletsResponse>("CommerceWalletsResponse",
                                    R"({"status":"OK","cacheKey":"w","cacheTimestamp":"wt","wallet":[)" WALLET "]}"),
        Of<GetMultipleBalancesResponse>("GetMultipleBalancesResponse", R"({"status":"OK","wallet":[)" WALLET "]}"),
        Of<Purchase2Response>("Purchase2Response", R"({"status":"OK","user":null,"wallets":[)" WALLET "]}"),
        Of<ExchangeRate>("ExchangeRate", R"({"status":"OK","rate":1.5})"),
        Of<CommerceConsumeBundleResponse>(
            "CommerceConsumeBundleResponse",
            R"({"status":"OK","newInventory":[{"name":"gem","count":1}],"newBalances":[)" WALLET
            R"(],"awardedProducts":[{"product":)" PRODUCT R"(,"count":2,"parent":null}]})"),
        Of<CommerceConsumeProductBatchResponse>(
            "CommerceConsumeProductBatchResponse",
            R"({"status":"OK","newInventory":[],"newBalances":[],"unsuccessfulCommerceRequests":["gem"]})"),
        Of<PurchaseHistory>("PurchaseHistory", R"({"status":"OK","organicUser":true,"historicUserPurchases":[)"
                                               R"({"productName":"coins","noOfProductPurchases":4}]})"),
    });
}

// ROOM and PARTICIPANT are used here at several depths, so a mistake in one of those records shows
// up in more than one fixture.
TEST(WireRecords, MultiplayerFamilyRoundTrips)
{
    // A received invite names its "inviter", a sent one its "invitee". The sent invite has no
    // room, so null must be accepted in that place. In MatchmakingResponse the status of the
    // answer and that of the match inside it are separate members. A command's bytePayload travels
    // as text and has to come back character for character.
    ExpectRoundTrips({
        Of<MultiplayerRefreshResponse>("MultiplayerRefreshResponse",
                                       R"({"status":"OK","cacheKey":"m","cacheTimestamp":"mt","rooms":[)" ROOM
                                       R"(],"receivedInvites":[{"room":)" ROOM R"(,"inviter":)" PARTICIPANT
                                       R"(}],"sentInvites":[{"room":null,"invitee":)" PARTICIPANT "}]}"),
        Of<MultiplayerRoomResponse>("MultiplayerRoomResponse", R"({"status":"OK","room":)" ROOM "}"),
        Of<MatchmakingResponse>("MatchmakingResponse",
                                R"({"status":"MATCHED","roomId":"room1","matchId":"m1","updatedMatches":[{"id":"m1",)"
                                R"("status":"DONE","matchmakerName":"duel"}],"updatedRooms":[]})"),
        Of<MatchmakerParameters>(
            "MatchmakerParameters",
            R"({"clientParameters":[{"key":"k","value":"v"}],"commands":[{"command":"submit_round",)"
            R"("dictionaryPayload":"{}","bytePayload":"AAE="}]})"),
        Of<InitEngineParameters>("InitEngineParameters", R"({"clientParameters":[{"key":"seed","value":"5"}]})"),
    });
}

// Requests and answers are both covered, since the game writes the first and reads the second, yet
// each type must manage both directions to pass.
TEST(WireRecords, StatisticsFamilyRoundTrips)
{
    // The two request types are close but not equal: the one inside GetStatisticsResponse has an
    // aggregationOffset, here -1, and GetUpdatedStatisticRequest has none, so they cannot share
    // one list of members. Rival members are null in the first and filled in the second. "before"
    // and "after" are each null once, in opposite fixtures, so either side may be missing.
    // "Ranking" starts with a capital on the wire, and ratings keep their fractions, as 1512.5
    // does.
    ExpectRoundTrips({
        Of<GetStatisticsResponse>(
            "GetStatisticsResponse",
            R"({"status":"OK","entries":[{"request":{"ownerType":"user","ownerId":"7","timeType":"WEEK",)"
            R"("statisticNames":["wins"],"aggregation":"SUM","aggregationOffset":-1,"rivalType":null,"rivalId":null,)"
            R"("rivalryStatisticNames":[]},"result":[)" AGGREGATION "]}]}"),
        Of<GetUpdatedStatisticRequest>("GetUpdatedStatisticRequest",
                                       R"({"ownerType":"user","ownerId":"7","timeType":"DAY","statisticNames":["w"],)"
                                       R"("aggregation":"SUM","rivalType":"user","rivalId":"8",)"
                                       R"("rivalryStatisticNames":["h"]})"),
        Of<UpdateStatisticEntry>("UpdateStatisticEntry",
                                 R"({"name":"wins","value":1,"ownerType":"user","ownerId":"7","rivalType":null,)"
                                 R"("rivalId":null,"metadata":[{"key":"k","value":"v"}]})"),
        Of<UpdateStatisticsResponse>("UpdateStatisticsResponse",
                                     R"({"status":"OK","getUpdatedStatisticResponses":[{"before":)" AGGREGATION
                                     R"(,"after":null}]})"),
        Of<UpdateStatisticsResponseEntry>("UpdateStatisticsResponseEntry",
                                          R"({"updatedStatisticResponses":[{"before":null,"after":)" AGGREGATION "}]}"),
        Of<RankingResponse>("RankingResponse",
                            R"({"status":"OK","Ranking":{"applicationId":2,"ownerId":"7","ownerType":"user",)"
                            R"("namespace":"season1","templateName":"elo","rating":1500.5}})"),
        Of<RankingUpdate>("RankingUpdate", R"({"applicationId":2,"ownerId":"7","ownerType":"user","namespace":"s",)"
                                           R"("templateName":"elo","ratingBefore":1500.0,"ratingAfter":1512.5})"),
    });
}

// Covers the social answers, three of which have cache members and are stored, while the online
// status has only its own status.
TEST(WireRecords, ChatAndFriendsFamilyRoundTrips)
{
    // A full thread says "lastUpdate" and an entry of the overview "lastUpdated"; the two may not
    // be evened out. The thread's "members" fill a field called MembersList, so the name in JSON
    // is not always that of the field. The two lists of pending requests are empty and must be
    // written as empty arrays, so that no requests can be told from no answer about them.
    ExpectRoundTrips({
        Of<CacheableChatThread>("CacheableChatThread",
                                R"({"status":"OK","cacheKey":"c","cacheTimestamp":"t","chatThreadId":1234,)"
                                R"("lastUpdate":5,"type":"PRIVATE","members":[7,8],"messages":[{"message":"hi",)"
                                R"("senderUserId":7,"timestamp":4,"seenByRequestingUser":true}]})"),
        Of<CacheableChatThreadOverviewList>("CacheableChatThreadOverviewList",
                                            R"({"status":"OK","cacheKey":"c","cacheTimestamp":"t",)"
                                            R"("chatThreadsStripped":[{"chatThreadId":1,"threadMemberUserIds":[7],)"
                                            R"("type":"PRIVATE","lastUpdated":3}]})"),
        Of<CacheableFriendshipList>("CacheableFriendshipList",
                                    R"({"status":"OK","cacheKey":"f","cacheTimestamp":"t","users":[{)" USER
                                    R"(}],"pendingFriendshipRequestsReceived":[],"pendingFriendshipRequestsSent":[]})"),
        Of<OnlineStatusResponse>("OnlineStatusResponse",
                                 R"({"status":"OK","onlineStatuses":[{"userId":7,"online":true,)"
                                 R"("applicationActivityId":2,"timeSinceLastSeen":60}]})"),
    });
}

// Gathers smaller families in one test. Where a status object sits inside an answer, as in
// PrivacyResponse, it repeats the member "status" at its own level.
TEST(WireRecords, HappeningsPrivacyImageShareAndPayoutRoundTrip)
{
    // The members of a happening start with a small letter in JSON, though the fields are
    // capitalised, as in Name and Instances. Its times are a mix of moments, such as 1000 and 900,
    // and spans in milliseconds; all are written as plain numbers. The dump's password is part of
    // the JSON, even though ToString leaves it out. The image in the list has a null status beside
    // the answer's "OK".
    ExpectRoundTrips({
        Of<HappeningsResponses>(
            "HappeningsResponses",
            R"({"status":"OK","instances":[{"applicationId":2,"priority":1,"id":"h1-3","happeningId":3,"name":"Cup",)"
            R"("baseType":"TOURNAMENT","type":"weekend_cup","published":true,"startTimeUtcEpochMs":1000,)"
            R"("currentTimeUtcEpochMs":900,"msUntilAnnounce":10,"msUntilRegistrationOpen":20,)"
            R"("msUntilRegistrationClosed":30,"msUntilStart":40,"msDuration":50,"msUntilRewardClaimStart":60,)"
            R"("msRewardClaimDuration":70,"roomTemplateName":"cup","resources":[{"key":"banner","value":"b.png"}],)"
            R"("customJson":"{}"}]})"),
        Of<PrivacyResponse>("PrivacyResponse",
                            R"({"status":"OK","dataRequestStatus":{"status":"OK","userId":7,"email":"a@b.c",)"
                            R"("state":"READY","password":"zip"},"dataRemovalStatus":{"status":"OK","userId":7,)"
                            R"("state":"PENDING","email":"a@b.c","timeCreated":55}})"),
        Of<UserImageUpload>("UserImageUpload", R"({"status":"OK","uploadId":"u1","url":"http://up",)"
                                               R"("postParameters":[{"key":"policy","value":"p"}]})"),
        Of<ImageUpload>("ImageUpload", R"({"status":"OK","url":"http://up","imageId":"i1",)"
                                       R"("postParameters":[{"key":"k","value":"v"}]})"),
        Of<ImageList>("ImageList", R"({"status":"OK","imageLocation":[{"status":null,"imageId":"i1","url":"u"}]})"),
        Of<ShareTheLoveResponse>("ShareTheLoveResponse", R"({"status":"OK","link":"http://l"})"),
        Of<ShareTheLoveLinkReferenceResponse>("ShareTheLoveLinkReferenceResponse",
                                              R"({"status":"OK","linkReference":"ref"})"),
        Of<InstallCountResponse>("InstallCountResponse", R"({"status":"OK","installCount":12})"),
        Of<StartPayoutResponse>("StartPayoutResponse",
                                R"({"status":"OK","transactionId":"t","endUserUrl":"http://e","result":"STARTED"})"),
    });
}

// Clans come with their full content through CLAN, and questions with their pictures and answer
// counts.
TEST(WireRecords, ClanAndQuestionFamiliesRoundTrip)
{
    // ClanResult has a null cacheKey, which has to stay null: the identifier it makes up from the
    // clan's id may not leak into the document. The argument of ClanApiInvocation is JSON inside a
    // string, but that of ClanSearchExpression is a real object of free form, so {"any":[1]} must
    // pass unchanged. Ids are objects with an "id" member, not bare numbers. "PercentCorrect" has
    // a capital where the counts beside it do not.
    ExpectRoundTrips({
        Of<ClanResult>("ClanResult", R"({"status":"OK","cacheKey":null,"cacheTimestamp":null,"clan":)" CLAN "}"),
        Of<ClanSearchResult>("ClanSearchResult", R"({"status":"OK","result":[)" CLAN "]}"),
        Of<ClanTemplates>("ClanTemplates",
                          R"({"status":"OK","templates":[{"applicationId":2,"templateId":4,"maxMembers":30,)"
                          R"("staticDictionary":"{}","searchParameters":[{"gamePropertyName":"lang",)"
                          R"("searchParam":{"searchParameter":"p1"}}]}]})"),
        Of<ClanActions>("ClanActions", R"({"status":"OK","actions":[{"description":"say",)"
                                       R"("action":{"actionId":"ChatMessageClientControlled"}}]})"),
        Of<wire::ClanRequests::ClanApiInvocation>("ClanApiInvocation",
                                                  R"({"action":{"actionId":"Join"},"argument":"{}"})"),
        Of<wire::ClanRequests::ClanSearchExpression>("ClanSearchExpression",
                                                     R"({"parameter":"lang","operator":"EQ","argument":{"any":[1]}})"),
        Of<ClanId>("ClanId", R"({"id":77})"),
        Of<ClanTemplateId>("ClanTemplateId", R"({"id":4})"),
        Of<QuestionsWithDifficulty>("QuestionsWithDifficulty",
                                    R"({"locale":"sv","categoryId":3,"questionType":"TEXT","questionCount":10,)"
                                    R"("questionLevel":{"from":1,"to":4},"questionBlackList":[5,6]})"),
        Of<QuestionStatistic>("QuestionStatistic", R"({"revisionId":9,"correct":true,"wrong1":false,"wrong2":false,)"
                                                   R"("wrong3":false})"),
        Of<QuestionsWithDifficultyResponse>(
            "QuestionsWithDifficultyResponse",
            R"({"status":"OK","categories":[{"categoryId":3,"questions":[{"id":1,"revisionId":2,"type":"TEXT",)"
            R"("question":"Q?","correct":"A","wrong1":"B","wrong2":"C","wrong3":"D","image":{"id":5,)"
            R"("created":{"id":"c","totalSeconds":60},"credit":"me","isCenter":true,"isLogo":false,)"
            R"("isProfilePic":false,"urlLdpi":"l","urlMdpi":"m","urlHdpi":"h","urlXdpi":"x"},"stats":{)"
            R"("correctCount":1,"wrong1Count":2,"wrong2Count":3,"wrong3Count":4,"PercentCorrect":10}}]}]})"),
    });
}
