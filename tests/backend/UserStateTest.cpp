/*
 * These tests check how locally kept user state is synchronised with a server, one record for each
 * kind of state. A login reads each kind the module has a record for, merges the server's copy
 * with the local one, stores the result and writes it back. The fixture's server keeps posted
 * states in `stored`, so a test can prepare the server's side before the login and inspect it
 * afterwards. Requests and promises advance only in `Pump`, so checks on them come after it.
 */
#include "backend/BackendServer.h"
#include "backend/UserStateMethods.h"
#include "support/Testing.h"

namespace {

// `Members` names the fields for reading and writing alike, so a new field has to be added there
// to be kept. A field absent from the JSON does not fail the read: one test sends only `level`.
struct Progress {
    int level = 0;
    QStringList words;
    void Members(JsonMembers& member)
    {
        member("level", level);
        member("words", words);
    }
};

// An unset string is written as `null`, not as "", which the login test relies on for the public
// record.
struct Profile2 {
    QString tileback;
    void Members(JsonMembers& member) { member("tileback", tileback); }
};

class ProgressData : public CorvanePersistedData<Progress> {
public:
    ProgressData() : CorvanePersistedData("TestProgress") {}
};
class ProfileData : public CorvanePersistedData<Profile2> {
public:
    ProfileData() : CorvanePersistedData("TestProfile") {}
};

/// The game's way of merging: the higher level, every word of both.
class GameStates : public UserStateMethods4<ProgressData, Progress, ProfileData, Profile2> {
public:
    // Only kinds whose record is set here take part in a sync: two are read by default, three with
    // `withClientOnly`.
    GameStates(bool withClientOnly)
    {
        _privateClientReadWriteTypeData = std::make_shared<ProgressData>();
        _publicClientReadWriteTypeData = std::make_shared<ProfileData>();
        if (withClientOnly)
            _privateClientOnlyReadWriteTypeData = std::make_shared<ProgressData>();
    }

    bool abort = false;

protected:
    std::shared_ptr<Progress> MergePrivateClientReadWriteData(std::shared_ptr<Progress> local,
                                                              std::shared_ptr<Progress> server) override
    {
        // The result is a new record, so neither input is changed. Local words come first in their
        // own order, then the server's unknown ones: ZEST, QUIZ merged with QUIZ, JAZZ gives ZEST,
        // QUIZ, JAZZ.
        auto merged = std::make_shared<Progress>();
        merged->level = std::max(local->level, server->level);
        merged->words = local->words;
        for (const QString& word : server->words)
            if (!merged->words.contains(word))
                merged->words.append(word);
        return merged;
    }
    std::shared_ptr<Profile2> MergePublicClientReadWriteData(std::shared_ptr<Profile2> local,
                                                             std::shared_ptr<Profile2> server) override
    {
        // A local choice wins, and the server's counts only when there is none. Null strings are
        // empty too, so two unset records merge into an unset one.
        return local->tileback.isEmpty() ? server : local;
    }
    // Takes a `Progress`, so it can veto writes of the private record.
    Result BeforeRequestWriteUserState(Progress&) override { return abort ? Result::Abort : Result::Continue; }
};

struct StatesFixture : ModuleFixture<GameStates> {
    explicit StatesFixture(bool withClientOnly = false) : ModuleFixture(withClientOnly)
    {
        // The state is itself JSON text carried inside a JSON string, hence `ToJson` around the
        // stored text to quote it. For a kind not yet stored, `stored[type]` adds an unset string.
        server.On("userstate/readUserState2", [this](const Posted& posted) {
            const QString type = posted.Text("userStateType");
            return FakeServer::Reply(posted, R"({"status":"OK","userStateType":")" + type.toUtf8() +
                                                 R"(","userStateData":)" + ToJson(stored[type]) + "}");
        });
        // Keeps the posted text as it came, so tests can compare the exact JSON the module wrote.
        server.On("userstate/writeUserState2", [this](const Posted& posted) {
            stored[posted.Text("userStateType")] = posted.Text("userStateData");
            return FakeServer::Reply(posted, R"({"status":"OK"})");
        });
    }

    QHash<QString, QString> stored;
};

/// Expects the promise to be rejected with that message.
template <class T>
void ExpectRejected(const Promise<T>& promise, const QString& message)
{
    // Does not wait: the promise must have settled already, so callers pump first. A failed
    // assertion leaves only this helper, and the test goes on.
    ASSERT_TRUE(promise.IsRejected());
    try {
        promise.Value();
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), message);
    }
}

} // namespace

TEST(UserStates, ALoginReadsBothKindsMergesThemStoresAndWritesTheMergedRecordBack)
{
    StatesFixture fixture;
    fixture.stored["private_client_read_write_type"] = R"({"level":4,"words":["QUIZ","JAZZ"]})";
    // The local level of 2 is below the server's 4, and each side has a word the other lacks, so
    // neither copy alone could pass for the merge.
    fixture.module.PrivateClientReadWriteTypeData()->Set(Progress{2, {"ZEST", "QUIZ"}});
    int heard = 0;
    fixture.module.UserStateResponseReceived.Subscribe(&fixture.module, [&] { ++heard; });
    int written = 0;
    fixture.module.HasWrittenData.Subscribe(&fixture.module, [&] { ++written; });

    fixture.module.OnLogin(LoginResult::Brisol(7, "s-7"));
    fixture.Pump(20);

    // Both reads go out before either write.
    EXPECT_EQ(fixture.server.Paths(), QStringList({"userstate/readUserState2", "userstate/readUserState2",
                                                   "userstate/writeUserState2", "userstate/writeUserState2"}));
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(written, 2);
    const auto local = fixture.module.PrivateClientReadWriteTypeData()->Get();
    // The higher of 2 and 4.
    EXPECT_EQ(local->level, 4);
    EXPECT_EQ(local->words, QStringList({"ZEST", "QUIZ", "JAZZ"}));
    EXPECT_EQ(fixture.stored["private_client_read_write_type"], R"({"level":4,"words":["ZEST","QUIZ","JAZZ"]})");
    // The server had no public state: it reached the merge as a fresh record.
    EXPECT_EQ(fixture.stored["public_client_read_write_type"], R"({"tileback":null})");
}

TEST(UserStates, ReadingWithoutWriteBackStoresButSendsNoWrite)
{
    StatesFixture fixture;
    fixture.stored["private_client_read_write_type"] = R"({"level":6})";
    // `false` turns off the write-back; the merge result is still stored locally.
    fixture.module.RequestReadUserStates(false);
    fixture.Pump(20);
    EXPECT_FALSE(fixture.server.Paths().contains("userstate/writeUserState2"));
    EXPECT_EQ(fixture.module.PrivateClientReadWriteTypeData()->Get()->level, 6);
}

// Two refusals with different causes: the game's veto and a kind that cannot be written at all.
// Each has its own message, so the veto flag does not mask the second.
TEST(UserStates, AVetoedOrReadOnlyWriteIsRejectedWithoutARequest)
{
    StatesFixture fixture;
    fixture.module.abort = true;
    const auto vetoed = fixture.module.RequestWriteUserState(UserStateType::PrivateClientReadWriteType);
    const auto readOnly = fixture.module.RequestWriteUserState(UserStateType::PublicClientReadType);
    fixture.Pump(20);
    ExpectRejected(vetoed, "Operation aborted.");
    ExpectRejected(readOnly, "UserStateType not supported for writing!");
    EXPECT_TRUE(fixture.server.Paths().isEmpty());
}

TEST(UserStates, AKindWithoutAMergeFailsAloneAndTheOthersStillSync)
{
    // With `true` the module also holds a client-only record, a kind for which `GameStates`
    // overrides no merge.
    StatesFixture fixture(true);
    CapturedLog log;
    fixture.module.OnLogin(LoginResult::Brisol(7, "s-7"));
    fixture.Pump(20);
    EXPECT_TRUE(log.Contains("private_client_only_read_write_type failed"));
    // All three kinds are read; the failure comes at the merge, so just two are written back.
    EXPECT_EQ(fixture.server.PostsTo("userstate/readUserState2").size(), 3);
    EXPECT_EQ(fixture.server.PostsTo("userstate/writeUserState2").size(), 2);
}

TEST(UserStates, LogoutWithClearingErasesTheLocalCopies)
{
    StatesFixture fixture;
    fixture.module.PrivateClientReadWriteTypeData()->Set(Progress{2, {}});
    // The argument decides whether the local copies go: `false` keeps the record for the next
    // login, `true` erases it.
    fixture.module.OnLogout(false);
    EXPECT_TRUE(fixture.module.PrivateClientReadWriteTypeData()->IsSet());
    fixture.module.OnLogout(true);
    EXPECT_FALSE(fixture.module.PrivateClientReadWriteTypeData()->IsSet());
}
