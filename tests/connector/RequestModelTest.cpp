/*
 * Checks how a request becomes the JSON text that is queued and sent. Tracking variables gather on
 * the request as text pairs, CreateRawRequest adds the global ones and writes everything out, and
 * the RawRequest then carries the route's flags beside that text. Later changes, such as the user
 * id or the session, are made on the raw request.
 */
#include "FakeServer.h"
#include "connector/wire/Brisol.h"
#include "connector/wire/GlobalTrackVar.h"
#include "connector/wire/TrackVars.h"
#include "support/Testing.h"

#include <QLocale>

TEST(RequestModel, TrackingVariablesKeepOneEntryPerKey)
{
    // In this locale 0.5 would be written "0,5", yet the expected text below is "0.5".
    QLocale::setDefault(QLocale(QLocale::German)); // numbers stay culture-free
    EchoRequest request;
    EXPECT_FALSE(request.tracks.has_value());
    // The second "level" removes the first and goes to the end, so the order becomes won, ratio,
    // level.
    request.TrackVar("level", "1").TrackVar("won", true).TrackVar("ratio", 0.5).TrackVar("level", "2");
    request.TrackVar("none", std::optional<double>());
    const QList<KeyValue> expected{{"won", "True"}, {"ratio", "0.5"}, {"level", "2"}, {"none", QString()}};
    EXPECT_EQ(*request.tracks, expected);

    TrackVars builder = TrackVars::Create();
    // This number is 2^53 + 1, which a double cannot hold, so a detour through one would change
    // its last digit.
    builder.Add("a", 1).Add("b", qint64(9007199254740993)).Add("c", false);
    // Unlike TrackVar, the builder refuses a repeated key, and "a" keeps its "1".
    EXPECT_THROW(builder.Add("a", "again"), Exception);
    request.TrackVars(builder).AddTrackVarsFromDictionary({{"d", QVariant(2.25)}, {"e", QVariant()}});
    EXPECT_EQ(
        request.tracks->mid(4),
        (QList<KeyValue>{{"a", "1"}, {"b", "9007199254740993"}, {"c", "False"}, {"d", "2.25"}, {"e", QString()}}));
}

TEST(RequestModel, GlobalTrackingVariablesYieldToTheRequestsOwn)
{
    Brisol::AddGlobalTrackVar(GlobalTrackVar("build", QVariant("first")));
    Brisol::AddGlobalTrackVar(GlobalTrackVar("build", QVariant("second"))); // replaces
    Brisol::AddGlobalTrackVar(GlobalTrackVar("mood", QVariant("calm")));
    // The getter runs when a raw request is created, not here, so its exception surfaces there.
    Brisol::AddGlobalTrackVar(GlobalTrackVar("broken", []() -> QVariant { throw Exception("no value"); }));

    EchoRequest request;
    request.TrackVar("mood", "keen");
    ExpectedFaults faults;
    // The globals are added to the request itself, after its own entries. "mood" stays "keen", and
    // the failed getter still leaves an entry without a value.
    const auto raw = Brisol::CreateRawRequest(request);
    RunFrames();
    EXPECT_EQ(*request.tracks, (QList<KeyValue>{{"mood", "keen"}, {"build", "second"}, {"broken", QString()}}));
    EXPECT_TRUE(raw->JsonText().contains(R"({"key":"mood","value":"keen"})"));
    EXPECT_EQ(faults.seen, QStringList{"Global track var broken failed: no value"})
        << "a getter that throws is a fault";
}

TEST(RequestModel, RawRequestCarriesRouteFlagsAndHeader)
{
    EXPECT_EQ(APIAttribute::GetAttributeFromRequestType<EchoRequest>().uri, "test/echo");
    const APIAttribute& plain = APIAttribute::GetAttributeFromRequestType<EchoRequest>();
    EXPECT_FALSE(plain.persisted);
    EXPECT_TRUE(plain.requiresLogin);
    EXPECT_EQ(plain.queueId, "default");
    EXPECT_TRUE(plain.allowDuplicate);

    PlayRequest request;
    request.text = "round 1";
    const auto raw = Brisol::CreateRawRequest(request);
    EXPECT_EQ(raw->URI, "multiplayer/play");
    EXPECT_EQ(raw->QueueId, "multiplayer");
    EXPECT_TRUE(raw->Persisted);
    EXPECT_FALSE(raw->AllowDuplicate);
    EXPECT_EQ(raw->RequestType, std::type_index(typeid(PlayRequest)));
    // The header comes first, in its order, and empty members are null.
    EXPECT_TRUE(raw->JsonText().startsWith(R"({"userId":0,"applicationId":0,"applicationKey":null,"timestamp":null,)"));
    EXPECT_TRUE(raw->JsonText().endsWith(R"("tracks":null,"text":"round 1"})"));

    // The setters replace values in place, so `userId` is still the first member afterwards.
    raw->SetUserId(77);
    raw->SetText("session", "S-1");
    raw->SetText("ticket", "t");
    EXPECT_TRUE(raw->JsonText().startsWith(R"({"userId":77,)"));
    EXPECT_TRUE(raw->JsonText().contains(R"("session":"S-1","ticket":"t",)"));

    // The stored form keeps the text and flags but not the class.
    raw->Retries = 2;
    // A C++ type cannot be restored from JSON, so `RequestType` comes back empty while the text,
    // flags and retries survive.
    const auto stored = FromJson<RawRequest>(ToJson(*raw));
    EXPECT_EQ(stored.JsonText(), raw->JsonText());
    EXPECT_EQ(stored.Retries, 2);
    EXPECT_TRUE(stored.Persisted);
    EXPECT_FALSE(stored.RequestType.has_value());
    EXPECT_EQ(stored.UserId(), 77);
}
