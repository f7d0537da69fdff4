// Feeds the server bytes at three depths: as the encrypted body itself, as the JSON text inside a well-formed
// body, and as the members of a well-signed request from a logged-in player to any of its paths. Whatever comes,
// the server must answer 200 or 500 and never crash, hang or leak.

#include "server/TestClient.h"

#include <QDir>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace {

// The order of the members matters: the server works in the folder, and both players register with
// the server as they are constructed. Destruction runs the other way round.
struct Setup {
    QTemporaryDir folder;
    GameServer server{folder.path()};
    TestClient player = NewPlayer(server, "fuzz-device");
    TestClient friendOf = NewPlayer(server, "fuzz-friend");
    QStringList paths;

    Setup()
    {
        // An input picks its path by position in this list, so inserting, removing or reordering
        // entries sends saved inputs to other paths. One byte does the picking, which leaves room
        // for at most 256 entries.
        for (const char* path : {"user/identify",
                                 "user/autoRegister",
                                 "user/register",
                                 "user/login",
                                 "user/device",
                                 "user/readUserWithAccountToken",
                                 "user/userRecoveryWithEmailAndAccountToken",
                                 "user/generateAccountToken",
                                 "user/updateUser",
                                 "user/updateUsername",
                                 "user/registerPushId",
                                 "user/unregisterPushId",
                                 "user/readUsers",
                                 "user/findOnlineUsers",
                                 "user/report",
                                 "user/blockUser",
                                 "user/unblockUser",
                                 "user/findFriend",
                                 "user/imageUpload",
                                 "user/imageUploadComplete",
                                 "ranking/read",
                                 "userstate/readUserState2",
                                 "userstate/writeUserState2",
                                 "userstate/readUserStateBatched",
                                 "userstate/writeUserStateBatched",
                                 "game/common/settings",
                                 "game/common/registerCustomEventBatch",
                                 "game/common/events",
                                 "commerce/purchase2",
                                 "commerce/purchase",
                                 "commerce/readDetails",
                                 "commerce/getBalance",
                                 "commerce/getMultipleBalances",
                                 "commerce/consumeProduct",
                                 "commerce/consumeProductBatch",
                                 "crosspromo/purchaseHistory",
                                 "statistic/getStatistics",
                                 "statistic/updateStatistics",
                                 "happenings/list",
                                 "friends/listFriends",
                                 "friends/addFriend",
                                 "friends/inviteFriend",
                                 "friends/acceptInvite",
                                 "friends/checkOnlineStatus",
                                 "chatthread/startNewChatThread",
                                 "chatthread/sendMessageToThread",
                                 "chatthread/getChatThread",
                                 "chatthread/getAllMyChatThreads",
                                 "privacy/requestDataDump",
                                 "privacy/requestDataRemoval",
                                 "privacy/cancelDataRemoval",
                                 "privacy/getPrivacyRequestStatus",
                                 "multiplayer/refresh",
                                 "multiplayer/createRoom",
                                 "multiplayer/inviteToRoom",
                                 "multiplayer/declineRoomInvite",
                                 "multiplayer/joinRoom",
                                 "multiplayer/leaveRoom",
                                 "multiplayer/invokeEngineCommands",
                                 "multiplayer/startMatchmaking",
                                 "multiplayer/peekMatchmaking",
                                 "no/suchPath"})
            paths << path;
    }
};

// Built on the first input and kept for the whole process, since registering two players for each
// input would be slow. What one input changes on the server is still there for the next, so a
// failure may depend on the inputs before it. Nothing deletes the object, so its destructors do
// not run at exit.
Setup& Shared()
{
    static Setup* setup = new Setup;
    return *setup;
}

// Aborting is what makes the fuzzer record the input as a failure. A 500 passes, because that is
// how the server refuses a request.
void Check(const GameServer::Answer& answer)
{
    if (answer.status != 200 && answer.status != 500)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte chooses the depth and the second the path; the rest is the payload, which may
    // be empty.
    if (size < 2)
        return 0;
    Setup& setup = Shared();
    // The remainder keeps every byte value in range: with 62 paths, 64 gives index 2,
    // "user/register".
    const QString path = setup.paths[data[1] % setup.paths.size()];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QByteArray key = setup.server.Secrets().SharedKeyBytes();
    // A fixed vector makes the same input produce the same encrypted body on each run. The server
    // gets it as hex, as it would from a client.
    const QByteArray iv(16, '\x11');
    const QString ivHex = Encryption::ByteArrayToHexString(iv);
    // For example, a first byte of 3 sends the payload raw, 4 sends it compressed and encrypted,
    // and 5 sends it as members of a signed request.
    switch (data[0] % 3) {
    case 0:
        Check(setup.server.Handle(path, ivHex, bytes));
        break;
    case 1:
        // Encrypted with the server's own key, so the payload itself is the text the server has to
        // parse, whether or not it is JSON. No header or signature is added.
        Check(setup.server.Handle(path, ivHex, Encryption::SerializeCompressEncrypt(key, iv, bytes)));
        break;
    default: {
        // The members go into a real, signed request of the player; text that is no JSON object goes in as one
        // member.
        QByteArray members = bytes;
        // TestClient parses the members itself while building the body, so text that is not JSON
        // would fail there and not reach the server. Valid JSON that is no object, such as 12, is
        // thrown into the same handler.
        try {
            if (!json::IsObject(*JsonValue::Parse(bytes)))
                throw JsonError("no object");
        } catch (const JsonError&) {
            Json wrapped;
            wrapped["user"] = std::string(bytes.constData(), size_t(bytes.size()));
            // The text abc becomes {"user":"abc"}. The payload can hold bytes that are not UTF-8,
            // on which dump throws by default; replace puts a substitute character in their place.
            members = QByteArray::fromStdString(wrapped.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
        // Bit 4 of the first byte picks the player independently of the depth: both 2 and 5 lead
        // here, 2 as player and 5 as friendOf. The members are laid over the header fields before
        // signing, so an input can also replace session or userId.
        TestClient& client = data[0] & 4 ? setup.friendOf : setup.player;
        (void)client.Send(path, members);
        // Send returns the decoded answer and not the status, so Check cannot be used and the
        // client's record is read. An answer of 200 that cannot be decrypted or parsed throws out
        // of Send, and nothing here catches it.
        if (client.lastStatus != 200 && client.lastStatus != 500)
            abort();
    }
    }
    return 0;
}
