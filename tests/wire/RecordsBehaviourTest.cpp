/*
 * Pins down how wire records behave beyond plain reading and writing: defaults for absent members,
 * lookups, cache identifiers, decoding of JSON held inside strings, and text forms. Most records
 * are built from short JSON literals, so a test covers the reader and the record's own methods
 * together. The tests share no state except the small Progress type, which stands in for whatever
 * a caller keeps in a state string.
 */
#include "connector/wire/records/clan/ClanResult.h"
#include "connector/wire/records/commerce/CachableCommerceDetails.h"
#include "connector/wire/records/commerce/CommerceWallet.h"
#include "connector/wire/records/happenings/HappeningsResponses.h"
#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"
#include "connector/wire/records/privacy/PrivacyResponse.h"
#include "connector/wire/records/settings/BatchedEventData.h"
#include "connector/wire/records/settings/Settings.h"
#include "connector/wire/records/social/CacheableChatThread.h"
#include "connector/wire/records/social/CacheableChatThreadOverviewList.h"
#include "connector/wire/records/social/CacheableFriendshipList.h"
#include "connector/wire/records/statistics/GetStatisticsResponse.h"
#include "connector/wire/records/user/SessionUser.h"
#include "connector/wire/records/user/UserStateRequestElement.h"
#include "connector/wire/records/user/UserStateResponse.h"
#include "engine/core/Clock.h"
#include "support/Testing.h"

#include <stdexcept>

namespace {

// The target for decoding embedded JSON. Its default level of 0 is what the tests expect when
// there is no state to decode.
struct Progress {
    int level = 0;
    void Members(JsonMembers& member) { member("level", level); }
};

} // namespace

// The server may send a list member as an array, as a bare value or as null. The three give the
// same list type: [4,5] has two entries, 9 becomes a list of one, and null an empty list.
TEST(WireRecords, OneOrManyListsReadArraysLoneValuesAndNull)
{
    for (const auto& [json, expected] : QList<std::pair<QByteArray, QList<qint64>>>{
             {R"({"blockedUsers":[4,5]})", {4, 5}}, {R"({"blockedUsers":9})", {9}}, {R"({"blockedUsers":null})", {}}})
        EXPECT_EQ(FromJson<SessionUser>(json).blockedUsers, expected) << json.data();

    // The same leniency holds for lists of objects: a lone property object becomes properties[0].
    const auto settings = FromJson<Settings>(R"({"properties":{"key":"A","value":"1"},"bannerCampaigns":null})");
    ASSERT_EQ(settings.properties.size(), 1);
    EXPECT_EQ(settings.properties[0].key, "A");
    EXPECT_TRUE(settings.bannerCampaigns.isEmpty());

    const auto happenings = FromJson<HappeningsResponses>(R"({"instances":{"id":"h1","name":"Cup"}})");
    ASSERT_EQ(happenings.Instances.size(), 1);
    EXPECT_EQ(happenings.Instances[0].Name, "Cup");
    // Absent strings stay null rather than empty, which callers can tell apart with isNull.
    EXPECT_TRUE(happenings.Instances[0].CustomJson.isNull());
    EXPECT_TRUE(happenings.Instances[0].RoomTemplateName.isNull());
    EXPECT_EQ(happenings.Instances[0].MsDuration, 0);

    // Leniency also works at depth: entries is a lone object, and so is the statisticNames string
    // within its request.
    const auto statistics = FromJson<GetStatisticsResponse>(
        R"({"entries":{"request":{"statisticNames":"wins"},"result":[{"entries":[]}]}})");
    ASSERT_EQ(statistics.entries.size(), 1);
    EXPECT_EQ(statistics.entries[0].request->statisticNames, QList<QString>{"wins"});
    EXPECT_TRUE(statistics.entries[0].result[0].entries.isEmpty());

    // Written back, a lone value is an array again.
    EXPECT_TRUE(ToJson(FromJson<SessionUser>(R"({"brisolTags":"vip"})")).contains(R"("brisolTags":["vip"])"));
}

// Lets the server add members without breaking older readers, and fixes which default an absent
// member has, since null, empty and zero mean different things to the callers.
TEST(WireRecords, UnknownMembersAreSkippedAndAbsentOnesKeepTheirDefaults)
{
    const auto room = FromJson<MultiplayerRoom>(R"({"id":"r1","futureMember":{"deep":[1,2]},"another":7})");
    EXPECT_EQ(room.id, "r1");
    EXPECT_FALSE(room.chatThreadId.has_value()); // a missing chat thread is no thread, not thread 0
    EXPECT_EQ(FromJson<MultiplayerRoom>(R"({"chatThreadId":0})").chatThreadId, 0);
    EXPECT_EQ(room.status, ""); // a cacheable answer without a status counts as a fresh copy
    // isEmpty holds for null as well, so this line does not settle which of the two a User has;
    // the next one demands null for Settings.
    EXPECT_TRUE(FromJson<User>("{}").status.isEmpty());
    EXPECT_TRUE(FromJson<Settings>("{}").status.isNull());

    const auto clan = FromJson<Clan>(R"({"clanId":77})");
    ASSERT_NE(clan.Chat, nullptr); // a clan always has a chat
    EXPECT_TRUE(clan.Chat->Messages.isEmpty());

    // Unset payloads are written as null and not left out, and the members keep this order,
    // because the text is compared as it stands.
    EXPECT_EQ(ToJson(EngineCommand{.command = "submit_round"}),
              R"({"command":"submit_round","dictionaryPayload":null,"bytePayload":null})");
}

TEST(WireRecords, UsersGiveTheirTagNameAndStates)
{
    User user;
    // Only a digit tag that was never set falls back to 0000. One set to the empty string is used
    // as it is and leaves the bare "#".
    EXPECT_EQ(user.GetTag(), "#0000");
    user.userNameDigitTag = "0042";
    EXPECT_EQ(user.GetTag(), "#0042");
    user.userNameDigitTag = "";
    EXPECT_EQ(user.GetTag(), "#");

    EXPECT_TRUE(user.usernameStripped().isNull());
    // Carriage returns and line feeds are removed wherever they stand, singly or as a pair, and
    // nothing is put in their place.
    user.username = "Ann\r\nLee\rX\nY";
    EXPECT_EQ(user.usernameStripped(), "AnnLeeXY");
    user.username = "Plain";
    EXPECT_EQ(user.usernameStripped(), "Plain");
    EXPECT_EQ(user.CacheIdentifier(), "0");

    EXPECT_EQ(user.GetPublicClientReadState<Progress>().level, 0);
    user.publicClientReadWriteState = R"({"level":4})";
    EXPECT_EQ(user.GetPublicClientReadWriteState<Progress>().level, 4);
    // Assigning bad text is accepted; the error appears only when the state is read, so callers of
    // the getter must expect JsonError.
    user.publicClientReadState = "not json";
    EXPECT_THROW(user.GetPublicClientReadState<Progress>(), JsonError);

    // Both a null and an empty network key mean organic; a key with text does not.
    for (const auto& [key, organic] : QList<std::pair<QString, bool>>{{{}, true}, {"", true}, {"adnet", false}}) {
        SessionUser session;
        session.adNetworkKey = key;
        EXPECT_EQ(session.IsOrganic(), organic) << key;
    }
}

// Reading a state that was never set gives a default object, while a request element checks its
// type and namespace in the constructor, before anything could be sent.
TEST(WireRecords, UserStatesValidateAndDecode)
{
    EXPECT_EQ(UserStateResponse{}.GetUserState<Progress>().level, 0);
    UserStateResponse response;
    response.userStateData = R"({"level":2})";
    EXPECT_EQ(response.GetUserState<Progress>().level, 2);

    const UserStateRequestElement element(7, "save", "user_state-1", "{}");
    EXPECT_EQ(element.userStateNamespace, "user_state-1");
    // A null namespace is allowed, unlike a null type, which is refused below.
    EXPECT_NO_THROW(UserStateRequestElement(7, "save", QString(), "{}"));
    // Gives the constructor's error text, or a null string when it accepts its arguments, so the
    // expectations can compare exact messages.
    const auto failure = [](const QString& type, const QString& nameSpace) {
        try {
            UserStateRequestElement(7, type, nameSpace, "{}");
        } catch (const std::invalid_argument& error) {
            return QString(error.what());
        }
        return QString();
    };
    EXPECT_EQ(failure(QString(), "main"), "user state type must be provided");
    EXPECT_EQ(failure("save", "has space"), "Invalid namespace has space");
    // Letters alone are not enough: 26 of them are too many, though the 12 characters of
    // "user_state-1" pass.
    EXPECT_EQ(failure("save", QString(26, 'a')), "Invalid namespace " + QString(26, 'a'));
}

// Property values are strings that get read as JSON on request, so a flag, a number and a table
// can sit in the same list.
TEST(WireRecords, SettingsFindPropertiesAndReadFlags)
{
    const auto settings = FromJson<Settings>(
        R"({"properties":[{"key":"Flag","value":"TRUE"},{"key":"Flag","value":"false"},{"key":"One","value":"1"},)"
        R"({"key":"Table","value":"{\"level\":3}"},{"key":"Empty","value":null}]})");
    ASSERT_NE(settings.GetProperty("Flag"), nullptr);
    // "TRUE" counts as true, so the case of the value is ignored, while the key lookup on the next
    // line is case-sensitive.
    EXPECT_TRUE(settings.GetProperty("Flag")->ToBool()); // the first of equal keys
    EXPECT_EQ(settings.GetProperty("flag"), nullptr);
    // A null value reads as false here and as a default object in GetValue below, but "1" is not
    // taken for a flag and throws.
    EXPECT_FALSE(settings.GetProperty("Empty")->ToBool());
    EXPECT_THROW(settings.GetProperty("One")->ToBool(), JsonError);
    EXPECT_EQ(settings.GetProperty("Table")->GetValue<Progress>().level, 3);
    EXPECT_EQ(settings.GetProperty("Empty")->GetValue<Progress>().level, 0);
    EXPECT_EQ(Settings{}.GetProperty("Flag"), nullptr);
}

TEST(WireRecords, BatchedEventsKeepTheirOwnCopyAndTheLocalTime)
{
    QList<KeyValue> tracks{{"level", "3"}};
    const BatchedEventData event("level_up", tracks);
    // Appended after the event was made, so an event that shared the caller's list would show two
    // tracks.
    tracks.append(KeyValue("late", "x"));
    EXPECT_EQ(event.Tracks().size(), 1);
    // Exact equality is possible because no frame runs between making the event and this line, so
    // the virtual clock stands still.
    EXPECT_EQ(event.ClientTimestamp(), Clock::Now().ToUnixMilliseconds());
    EXPECT_TRUE(ToJson(event).contains(R"("value":null)"));
}

// The catalogue is built so that names, store ids and end dates collide, which shows the order in
// which the lookups search.
TEST(WireRecords, CatalogueLookupsFollowListOrder)
{
    const auto details = FromJson<CommerceDetails>(
        R"({"products":[{"name":"coins","foreignId":"gem"},{"name":"gem","foreignId":"store.gem"},)"
        R"({"name":"box","prices":{"currency":1,"amount":5},"bundleConfig":{"bundleEntries":{"productName":"coins"}}}],)"
        R"("offers":[{"campaignKey":"forever","productNames":"box","offerEnds":-1},)"
        R"({"campaignKey":"spring:3","productNames":["gem"],"offerEnds":5000},)"
        R"({"campaignKey":"summer","productNames":["coins"],"offerEnds":5000}]})");
    // "gem" is the foreignId of product 0 and the name of product 1. The search takes the first
    // product that matches either way, so it stops at coins.
    EXPECT_EQ(details.GetProduct("gem")->name, "coins"); // a store id of an earlier product wins over a later name
    EXPECT_EQ(details.GetProduct("store.gem")->name, "gem");
    EXPECT_EQ(details.GetProduct("none"), nullptr);
    EXPECT_EQ(details.products[2].prices.size(), 1);
    // This asks whether some bundle contains the product: box lists coins among its entries, and
    // nothing lists gem.
    EXPECT_TRUE(details.HasBundleForProduct(details.products[0]));
    EXPECT_FALSE(details.HasBundleForProduct(details.products[1]));
    EXPECT_TRUE(details.HasOfferForProduct("box"));
    EXPECT_FALSE(details.HasOfferForProduct("none"));
    EXPECT_EQ(details.GetOfferForProduct(details.products[1])->campaignKey, "spring:3");
    // The lookup takes the whole campaign key, so "spring" does not find "spring:3".
    EXPECT_EQ(details.GetOfferWithCampainKey("spring"), nullptr);
    EXPECT_EQ(details.GetOfferWithCampainKey("summer")->campaignKey, "summer");
    EXPECT_TRUE(details.HasTimeLimitedOffer());
    // Of the end dates -1, 5000 and 5000 the first means no end and is passed over, leaving 5000
    // as the furthest.
    EXPECT_EQ(details.GetFurthestOfferEndDate(), details.offers[1].GetEndDate());
    EXPECT_EQ(details.offers[1].GetEndDate(), DateTime::FromUnixMilliseconds(5000).ToLocalTime());

    CommerceDetails endless;
    endless.offers = {details.offers[0]};
    // With only the -1 offer left there is no date to give, and the result is empty rather than
    // some far date.
    EXPECT_FALSE(endless.HasTimeLimitedOffer());
    EXPECT_FALSE(endless.GetFurthestOfferEndDate().has_value());
    EXPECT_FALSE(CommerceDetails{}.HasProducts());
}

// The part of the key from the colon on is a version and is cut: "spring:3" becomes "spring". An
// empty key gives a null CampaignName but an empty GetCampaignKeyNoVersion.
TEST(WireRecords, OffersNameTheirCampaign)
{
    for (const auto& [key, name, noVersion] : QList<std::tuple<QString, QString, QString>>{
             {"spring:3", "spring", "spring"}, {"spring", "spring", "spring"}, {"", QString(), ""}}) {
        const CommerceProductOffer offer{.campaignKey = key};
        EXPECT_EQ(offer.CampaignName(), name) << key;
        // Needed besides the comparison above, since a null QString equals an empty one.
        EXPECT_EQ(offer.CampaignName().isNull(), name.isNull()) << key;
        EXPECT_EQ(offer.GetCampaignKeyNoVersion(), noVersion) << key;
    }
    // limitedSupply 3 only says that the supply is limited. availableItems was left at 0, so
    // nothing can be had.
    const CommerceProductOffer offer{.campaignKey = "a", .productNames = {"x"}, .offerEnds = -1, .limitedSupply = 3};
    EXPECT_FALSE(offer.HasEndDate());
    EXPECT_TRUE(offer.HasLimitedSupply());
    EXPECT_FALSE(offer.HasAvailableItems());
    EXPECT_EQ(offer.ToString(),
              "[CommerceProductOffer: campaignKey=a, productNames=x, availableItems=0, offerEnds=-1, limitedSupply=3]");
}

// These identifiers are the keys of stored copies. A changed format would leave the copies already
// stored under the old key unfound.
TEST(WireRecords, CacheableRecordsNameTheirStoredCopy)
{
    CommerceWallet wallet;
    wallet.currency = 10;
    EXPECT_EQ(wallet.CacheIdentifier(), "CommerceWallet_10");
    EXPECT_EQ(wallet.ToString(), "[CommerceWallet: userId=0, applicationId=0, currency=10, amount=0, "
                                 "autoRefillTimestamp=0, CacheIdentifier=CommerceWallet_10]");
    EXPECT_EQ(FromJson<CacheableChatThread>(R"({"chatThreadId":1234})").CacheIdentifier(), "chatThread_1234");
    EXPECT_EQ(CacheableChatThreadOverviewList{}.CacheIdentifier(), "myChatThreadsList");
    EXPECT_EQ(CacheableFriendshipList{}.CacheIdentifier(), "friendshipList");
    EXPECT_EQ(FromJson<CommerceListProductsResponse>(R"({"groupName":"main"})").CacheIdentifier(), "main");
    // Some identifiers are constants, so there is one stored copy for the whole kind; others carry
    // an id and keep a copy for each.
    EXPECT_EQ(MultiplayerRefreshResponse{}.CacheIdentifier(), "MultiplayerRefreshResponse");
    EXPECT_EQ(FromJson<MultiplayerRoom>(R"({"id":"r9"})").CacheIdentifier(), "r9");

    // Without a clan the id part stays empty. A cacheKey from the server, set further down, wins
    // over the identifier built from the clan.
    EXPECT_EQ(ClanResult{}.CacheIdentifier(), "clan_");
    ClanResult clan(std::make_shared<Clan>(ClanId(77)));
    EXPECT_EQ(clan.CacheIdentifier(), "clan_77");
    clan.cacheKey = "server-key";
    EXPECT_EQ(clan.CacheIdentifier(), "server-key");

    EXPECT_FALSE(FromJson<CacheableFriendshipList>("{}").HasUsers());
    EXPECT_TRUE(FromJson<CacheableFriendshipList>(R"({"users":{"userId":1}})").HasUsers());
    EXPECT_EQ(FromJson<CacheableChatThread>(R"({"members":8})").MembersList, QList<qint64>{8});
}

// The answer in parts has no subscriptions here and there are no awards in it; both come out as
// empty lists, not as an error.
TEST(WireRecords, CatalogueInPartsBecomesOneCatalogue)
{
    const auto parts = FromJson<CachableCommerceDetails>(
        R"({"products":{"groupName":"main","products":[{"name":"coins"}]},"offers":{"offers":{"campaignKey":"a"}}})");
    const CommerceDetails details = parts.ToCommerceDetails();
    EXPECT_EQ(details.products.size(), 1);
    EXPECT_EQ(details.offers.size(), 1);
    EXPECT_TRUE(details.subscriptions.isEmpty());
    EXPECT_TRUE(details.awards.isEmpty());
}

TEST(WireRecords, RefreshListsEveryRoomInOrder)
{
    const auto refresh = FromJson<MultiplayerRefreshResponse>(
        R"({"rooms":[{"id":"a"},{"id":"b"}],"receivedInvites":{"room":{"id":"received"}},)"
        R"("sentInvites":[{"room":{"id":"sent"},"invitee":{"userId":3,"username":"Bo"}}]})");
    QStringList ids;
    for (const std::shared_ptr<MultiplayerRoom>& room : refresh.GetAllRooms())
        ids.append(room->id);
    // Sent invites come before received ones, although the JSON names them the other way round.
    EXPECT_EQ(ids, QStringList({"a", "b", "sent", "received"}));
    // Unset members print as nothing after their label, and the trailing space belongs to the
    // expected text.
    EXPECT_EQ(refresh.sentInvites[0].ToString(),
              "[MultiplayerSentInvite] invitee:[MultiplayerRoomParticipant] userId:3 userName:Bo "
              "room:[MultiplayerRoom] id:sent type: roomStatus: participants:0, gameState:NULL ");
}

// The password is kept in the record and reported by HasPassword, but must not show in ToString,
// whose result may end up in logs.
TEST(WireRecords, PrivacyStatesAndTextsKeepThePasswordOut)
{
    const auto privacy = FromJson<PrivacyResponse>(
        R"({"dataRequestStatus":{"userId":7,"email":"a@b.c","state":"PROCESSED","password":"s3cret"}})");
    ASSERT_TRUE(privacy.HasDataDumpStatus());
    EXPECT_FALSE(privacy.HasDataRemovalStatus());
    const DataDumpRequestStatus& dump = *privacy.dataRequestStatus;
    EXPECT_EQ(dump.GetState(), DataRequestState::Processed);
    EXPECT_TRUE(dump.HasPassword());
    EXPECT_FALSE(dump.ToString().contains("s3cret"));
    EXPECT_TRUE(dump.ToString().startsWith("[DataDumpRequestStatus] userId: 7, email: a@b.c, state: PROCESSED"));

    // State names are matched exactly, so "pending" in lower case and a null state both give None.
    // PROCESSED is known for data dumps only; a removal with that state gives None.
    for (const auto& [state, dumpState, removalState] : QList<std::tuple<QString, DataRequestState, DataRequestState>>{
             {"PENDING", DataRequestState::Pending, DataRequestState::Pending},
             {"READY", DataRequestState::Ready, DataRequestState::Ready},
             {"EXPIRED", DataRequestState::Expired, DataRequestState::Expired},
             {"PROCESSED", DataRequestState::Processed, DataRequestState::None},
             {"pending", DataRequestState::None, DataRequestState::None},
             {QString(), DataRequestState::None, DataRequestState::None}}) {
        DataDumpRequestStatus dumpStatus;
        dumpStatus.state = state;
        DataRemovalRequestStatus removalStatus;
        removalStatus.state = state;
        EXPECT_EQ(dumpStatus.GetState(), dumpState) << state;
        EXPECT_EQ(removalStatus.GetState(), removalState) << state;
    }
    DataDumpRequestStatus empty;
    empty.password = "";
    EXPECT_FALSE(empty.HasPassword());
}

// Each list element is a string that holds a JSON object of its own, decoded when the requests are
// asked for. A result without a clan gives no requests.
TEST(WireRecords, ClansDecodeTheRequestsOfNonMembers)
{
    auto clan = FromJson<ClanResult>(R"({"clan":{"nonMemberActionList":["{\"join\":9,\"note\":\"hi\"}"]}})");
    const QList<NonClanMemberRequest> requests = clan.getNonMemberRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].request.keys(), QList<QString>({"join", "note"}));
    EXPECT_TRUE(ClanResult{}.getNonMemberRequests().isEmpty());
    // Valid JSON, but an array where an object is needed, so decoding throws instead of skipping
    // the entry.
    clan.Clan->NonMemberActionList = {"[1]"};
    EXPECT_THROW(clan.getNonMemberRequests(), JsonError);
}
