/*
 * Filters the push service's key/value data down to the connector's own pushes and hands their
 * type and payload to the push handler.
 */
#include "connector/ClientPushReceiver.h"

#include "engine/core/Log.h"

void PushClientReceiver::OnPushMessage(const QHash<QString, QString>& data)
{
    // A missing key reads as an empty string, so it is ignored too.
    if (data.value("brisol.type") != "brisol.client.push")
        return;
    const auto type = data.constFind("brisol.client.push.type");
    const auto payload = data.constFind("brisol.client.push.payload");
    if (type == data.constEnd() || payload == data.constEnd()) {
        Log::Warning("A push without its type or payload was dropped");
        return;
    }
    Log::Info("client push type={0} payload={1}", *type, *payload);
    if (ClientPushHandler)
        ClientPushHandler->ProcessMessage(*type, *payload);
}
