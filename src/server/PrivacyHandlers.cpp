#include "connector/wire/ServerError.h"
#include "connector/wire/records/privacy/PrivacyResponse.h"
#include "connector/wire/records/privacy/UserImageUpload.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/Privacy.h"
#include "server/Users.h"

namespace {

/// The player's copy, when it is due, made before the call's turn on the writer.
JsonValue PrepareCopy(Call& call)
{
    JsonValue prepared;
    for (const auto& [userId, email] : Privacy::DueCopies(call, call.userId))
        if (const auto made = Privacy::MakeCopy(call, userId, email)) {
            json::SetObject(*prepared);
            json::SetText(json::Member(*prepared, "sealed"), made->sealed);
            json::SetText(json::Member(*prepared, "file"), made->file);
        }
    return prepared;
}

JsonValue Status(Call& call)
{
    Privacy::Sweep(call);
    if (json::IsObject(*call.prepared))
        Privacy::MarkReady(call, {call.userId, json::AsText(*json::Find(*call.prepared, "sealed")),
                                  json::AsText(*json::Find(*call.prepared, "file"))});
    PrivacyResponse response;
    Query query(call.db, "SELECT kind, state, email, created, password FROM privacy WHERE userId = ?", call.userId);
    while (query.Next()) {
        if (query.Text(0) == "dump") {
            response.dataRequestStatus = std::make_shared<DataDumpRequestStatus>();
            response.dataRequestStatus->userId = call.userId;
            response.dataRequestStatus->state = query.Text(1);
            response.dataRequestStatus->email = query.Text(2);
            // A ready copy's archive opens with this; it goes to the player's own session only.
            if (query.Text(1) == "READY")
                response.dataRequestStatus->password = Privacy::ArchivePassword(call, query.Text(4));
        } else {
            response.dataRemovalStatus = std::make_shared<DataRemovalRequestStatus>();
            response.dataRemovalStatus->userId = call.userId;
            response.dataRemovalStatus->state = query.Text(1);
            response.dataRemovalStatus->email = query.Text(2);
            response.dataRemovalStatus->timeCreated = query.Integer(3);
        }
    }
    return Answer(response);
}

/// Asks for a copy ("dump") or a removal ("removal"), replacing an earlier request of the kind.
JsonValue Ask(Call& call, const QString& kind)
{
    const QString email = call.Member<QString>("email").trimmed();
    // A removal may go without a mail when it is done; a copy has nowhere else to go.
    if (!(kind == "removal" && email.isEmpty()) && !IsEmail(email))
        throw Refusal(ServerError::INVALID_EMAIL_FORMAT, "");
    Query(call.db,
          "INSERT OR REPLACE INTO privacy (userId, kind, state, email, created) VALUES (?, ?, 'PENDING', ?, ?)",
          call.userId, kind, email, call.now)
        .Run();
    return Status(call);
}

JsonValue CancelRemoval(Call& call)
{
    Query(call.db, "DELETE FROM privacy WHERE userId = ? AND kind = 'removal' AND state = 'PENDING'", call.userId)
        .Run();
    return Status(call);
}

JsonValue AcceptTerms(Call& call)
{
    Query(call.db, "UPDATE users SET acceptedTerms = 1 WHERE id = ?", call.userId).Run();
    return Status(call);
}

JsonValue BeginImageUpload(Call& call)
{
    // One upload waits at a time: a new one replaces any picture that is not the player's, sent or not.
    Query(call.db,
          "DELETE FROM images WHERE userId = ? AND 'images/' || id IS NOT (SELECT avatarUrl FROM users WHERE id = ?)",
          call.userId, call.userId)
        .Run();
    UserImageUpload upload;
    upload.uploadId = RandomHex(16);
    const QString token = RandomHex(16);
    Query(call.db, "INSERT INTO images (id, userId, uploadHash, created) VALUES (?, ?, ?, ?)", upload.uploadId,
          call.userId, HashSession(token), call.now)
        .Run();
    upload.url = call.server.BaseUrl() + "images/" + upload.uploadId;
    upload.postParameters = {KeyValue("token", token)};
    return Answer(upload);
}

JsonValue CompleteImageUpload(Call& call)
{
    // The newest picture; two sent within one second are told apart by the order they came in.
    Query latest(
        call.db,
        "SELECT id FROM images WHERE userId = ? AND data IS NOT NULL ORDER BY created DESC, rowid DESC LIMIT 1",
        call.userId);
    if (!latest.Next())
        throw Refusal(ServerError::ENTITY_NOT_FOUND, "No picture was uploaded");
    const QString id = latest.Text(0);
    // Kept relative to the server, whose port may change at its next start; records carry it made whole.
    Query(call.db, "UPDATE users SET avatarUrl = ? WHERE id = ?", "images/" + id, call.userId).Run();
    // Older pictures of the player are no longer shown anywhere.
    Query(call.db, "DELETE FROM images WHERE userId = ? AND id != ? AND data IS NOT NULL", call.userId, id).Run();
    return Answer(Response{});
}

} // namespace

void AddPrivacyHandlers(GameServer& server)
{
    server.Route("privacy/acceptTermsOfService", AcceptTerms);
    server.Route("privacy/getPrivacyRequestStatus", Status, PrepareCopy, true);
    server.Route("privacy/requestDataDump", [](Call& call) { return Ask(call, "dump"); });
    server.Route("privacy/requestDataRemoval", [](Call& call) { return Ask(call, "removal"); });
    server.Route("privacy/cancelDataRemoval", CancelRemoval);
    server.Route("user/imageUpload", BeginImageUpload);
    server.Route("user/imageUploadComplete", CompleteImageUpload);
}
