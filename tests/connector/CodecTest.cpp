/*
 * These tests pin down the wire format shared with the server: JSON with a byte order mark,
 * compressed with gzip, then encrypted with AES in CBC mode. They go down to single layers, so a
 * change on one side that the other would still undo is noticed. The later tests cover what
 * surrounds a body: hashes, the signed ticket, a new IV for each send, error answers and the
 * choice of the class an answer is read into.
 */
#include "FakeServer.h"
#include "connector/wire/Brisol.h"
#include "connector/wire/CodecError.h"
#include "connector/wire/Encryption.h"
#include "engine/core/Clock.h"
#include "support/Testing.h"

namespace {

const QByteArray Key = TestSecrets().SharedKeyBytes();
// A fixed IV makes the encrypted bytes repeatable, so they can be compared with known values.
const QByteArray Iv = Encryption::StringToByteArray("000102030405060708090A0B0C0D0E0F");

} // namespace

TEST(Codec, AesIsStandardCbcWithPkcs7Padding)
{
    // The published AES-256-CBC example: any server with the same key and IV gets the same bytes.
    const QByteArray plain = Encryption::StringToByteArray("6BC1BEE22E409F96E93D7E117393172A");
    const QByteArray cipher = Encryption::Encrypt(plain, Key, Iv);
    ASSERT_EQ(cipher.size(), 32); // a whole block of padding follows a whole block of text
    // Only the first block is compared, since the second holds nothing but padding.
    EXPECT_EQ(Encryption::ByteArrayToHexString(cipher.left(16)), "F58C4C04D6E5F1BA779EABFB5F7BFBD6");
    EXPECT_EQ(Encryption::Decrypt(cipher, Key, Iv), plain);
}

TEST(Codec, BodyIsGzipInsideAesWithAByteOrderMark)
{
    const QByteArray json = R"({"text":"Lettaro","score":42})";
    const QByteArray body = Encryption::SerializeCompressEncrypt(Key, Iv, json);

    // Undone one layer at a time, as the server does it.
    const QByteArray gzip = Encryption::Decrypt(body, Key, Iv);
    // 1F 8B are the two bytes that open every gzip stream, so the compression really lies inside
    // the encryption.
    ASSERT_TRUE(gzip.startsWith("\x1F\x8B"));
    const QByteArray text = Encryption::ReadCompressedDataWithGzip(gzip);
    // EF BB BF is the UTF-8 byte order mark; it is part of the compressed text, so plain
    // decompression leaves it in.
    EXPECT_EQ(text, "\xEF\xBB\xBF" + json);

    // And an answer made the server's way reads back into its record.
    const QByteArray answer =
        Encryption::Encrypt(Encryption::CompressWithGzip(R"({"status":"OK","text":"hi"})"), Key, Iv);
    EXPECT_EQ(Brisol::DeserializeResponse<EchoAnswer>(Key, Iv, answer)->text, "hi");

    // A large body passes through the pieces whole.
    const QByteArray large = "[\"" + QByteArray(100000, 'x') + "\"]";
    EXPECT_EQ(Encryption::DecryptDecompress(Key, Iv, Encryption::SerializeCompressEncrypt(Key, Iv, large)),
              "\xEF\xBB\xBF" + large);
}

TEST(Codec, AStartCompressedOnceDecodesWithEachEnd)
{
    // Starts short and past deflate's window, and ends empty, short and long: gzip's own checks (checksum and
    // length) pass on the joined stream, and the text is the two parts whole.
    const QByteArray starts[] = {R"({"list":[)",
                                 "{\"list\":[" + QByteArray(70000, 'a') + ",\"" + QByteArray(40000, 'q')};
    const QByteArray ends[] = {"", R"(1,2]})", QByteArray(50000, 'z') + "]}"};
    for (const QByteArray& text : starts) {
        const Encryption::CompressedStart start = Encryption::CompressStart(text);
        // The bound scales with the text: 102 bytes for the short start of 9, where gzip's own
        // overhead dominates, and 27602 for the long one of 110011, which passes only if it was
        // really compressed.
        EXPECT_LT(start.gzip.size(), text.size() / 4 + 100);
        // One compressed start serves several ends, so joining an end to it must not alter the
        // start.
        for (const QByteArray& end : ends)
            EXPECT_EQ(Encryption::DecryptDecompress(Key, Iv, Encryption::SerializeCompressEncrypt(Key, Iv, start, end)),
                      "\xEF\xBB\xBF" + text + end)
                << text.size() << " + " << end.size();
    }
}

TEST(Codec, WrongKeyIvOrBodyThrowsCodecError)
{
    const QByteArray body = Encryption::SerializeCompressEncrypt(Key, Iv, R"({"status":"OK"})");
    QByteArray otherKey = Key;
    // One flipped bit is enough: AES then decrypts every block to unrelated bytes.
    otherKey[0] = char(otherKey[0] ^ 1);
    QByteArray otherIv = Iv;
    // In CBC the IV is mixed into the first block alone, byte by byte, so this touches the last
    // byte of that block and leaves the gzip signature intact. The damage has to be noticed while
    // decompressing or by the checksum.
    otherIv[15] = char(otherIv[15] ^ 0x55);
    // Decrypts without trouble, so the refusal must come from the gzip step.
    const QByteArray notGzip = Encryption::Encrypt("plain text", Key, Iv);

    EXPECT_THROW(Encryption::DecryptDecompress(otherKey, Iv, body), CodecError);
    EXPECT_THROW(Encryption::DecryptDecompress(Key, otherIv, body), CodecError); // the first block turns to noise
    // Three bytes short, the body is no longer a multiple of the 16-byte block.
    EXPECT_THROW(Encryption::DecryptDecompress(Key, Iv, body.left(body.size() - 3)), CodecError);
    EXPECT_THROW(Encryption::DecryptDecompress(Key, Iv, notGzip), CodecError);
    // Half a key is refused, although AES also exists with 16-byte keys.
    EXPECT_THROW(Encryption::DecryptDecompress(Key.left(16), Iv, body), CodecError);
}

TEST(Codec, HexDigestsAndPasswordHash)
{
    // The length is given explicitly so that the bytes are taken by count and not up to a
    // terminating zero.
    EXPECT_EQ(Encryption::ByteArrayToHexString(QByteArray("\x0A\xFF", 2)), "0AFF");
    EXPECT_EQ(Encryption::StringToByteArray("0AFF"), QByteArray("\x0A\xFF", 2));
    EXPECT_EQ(Encryption::StringToByteArray("0aF"), QByteArray("\x0A", 1)); // a last odd digit is ignored
    EXPECT_THROW(Encryption::StringToByteArray("0G"), CodecError);

    EXPECT_EQ(Encryption::sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    const QString hash = Encryption::Encode("secret", "seasalts");
    // The salt goes in front of the password, and the result is in lower case, while `sha1` itself
    // gives upper case.
    EXPECT_EQ(hash, Encryption::sha1("seasaltssecret").toLower());
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{40}$").match(hash).hasMatch());
    EXPECT_EQ(Encryption::sha1WithSalt("password", "salt").size(), 32);
}

TEST(Codec, SigningHashesSaltVersionSegmentSessionAndTime)
{
    EchoRequest request;
    request.version = "1.4";
    request.session = "S-77";
    auto raw = Brisol::CreateRawRequest(request);
    raw->URI = "user/login";
    Brisol::SignRequest(*raw, "pepper");
    // Read after signing, so the comparison needs `Clock` to give the same millisecond as it did
    // inside `SignRequest`; the second signing below reuses the value too.
    const QString ms = QString::number(Clock::UnixMilliseconds());
    EXPECT_EQ(raw->Timestamp(), ms);
    // The parts are joined without separators: salt "pepper", version "1.4", "login" as the last
    // segment of "user/login", session "S-77", then the time.
    EXPECT_EQ(raw->Ticket(), Encryption::sha1("pepper1.4loginS-77" + ms).toLower());
    // The ticket must be in the JSON text as well, since that text is what gets sent.
    EXPECT_TRUE(raw->JsonText().contains("\"ticket\":\"" + raw->Ticket() + "\""));

    // A missing version counts as empty, and a path without "/" is its own segment.
    request.version = QString();
    // The raw request is made again after the version was changed, so that the ticket is built
    // from the new state of the record.
    raw = Brisol::CreateRawRequest(request);
    raw->URI = "ping";
    Brisol::SignRequest(*raw, "pepper");
    EXPECT_EQ(raw->Ticket(), Encryption::sha1("pepperpingS-77" + ms).toLower());
}

TEST(Codec, EachSendHasItsOwnIv)
{
    // One request is serialized twice, so any difference between the results comes from the IV
    // alone.
    EchoRequest request;
    const auto raw = Brisol::CreateRawRequest(request);
    const SerializedRequest first = Brisol::SerializeRequest(*raw, Key);
    const SerializedRequest second = Brisol::SerializeRequest(*raw, Key);
    // 16 bytes is the AES block size, which CBC requires of its IV; the field travels with the
    // body because the receiver needs it to decrypt.
    EXPECT_EQ(first.EncryptionSalt.size(), 16);
    EXPECT_NE(first.EncryptionSalt, second.EncryptionSalt);
    EXPECT_NE(first.EncryptedBody, second.EncryptedBody);
    EXPECT_TRUE(first.ToString().startsWith("command->test/echo, salt->" +
                                            Encryption::ByteArrayToHexString(first.EncryptionSalt) + ", body->"));
}

TEST(Codec, ErrorBodiesAndTypeTransitions)
{
    const ServerError error = Brisol::DeserializeErrorResponse(
        R"({"message":"wrong password","description":"try again","key":"k","detailedKey":"dk"})");
    EXPECT_EQ(error.ServerMessage, "wrong password");
    EXPECT_EQ(error.ServerDetailedKey, "dk");
    EXPECT_EQ(error.Message, R"(Server returned an error "wrong password" with description "try again")");
    // The server message is the same fixed text whatever argument is given;
    // `IsServerError("internal error")` style checks can rely on it.
    EXPECT_EQ(Brisol::CreateInternalServerError("x").ServerMessage, "internal error");

    // From here on, answers asked for as `Shelf` are built as `Drawer`; the caller still holds
    // them through the type it asked for.
    Brisol::AddTypeTransition<Shelf, Drawer>();
    EXPECT_TRUE(Brisol::HasTypeTransition(typeid(Shelf)));
    EXPECT_EQ(Brisol::TypeTransition(typeid(Shelf)), std::type_index(typeid(Drawer)));
    // A type without a transition maps to itself, so the lookup needs no check beforehand.
    EXPECT_EQ(Brisol::TypeTransition(typeid(EchoAnswer)), std::type_index(typeid(EchoAnswer)));
    const auto shelf = Brisol::DeserializeResponse<Shelf>(R"({"id":"7","items":["a"]})");
    EXPECT_NE(dynamic_cast<Drawer*>(shelf.get()), nullptr);
    EXPECT_EQ(shelf->id, "7");

    // Lone elements read as lists once the automatic conversion is on.
    EXPECT_THROW(Brisol::DeserializeResponse<Drawer>(R"({"items":"a"})"), JsonError);
    // The strict read above has to come first, because this switch changes how later reads treat a
    // lone element: "a" then becomes a list of one.
    Brisol::SetAutoSingleOrArrayConverter(true);
    EXPECT_EQ(Brisol::DeserializeResponse<Drawer>(R"({"items":"a"})")->items, QStringList{"a"});
}
