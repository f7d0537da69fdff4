/*
 * Turns the operator's campaign file into happenings for the client and serves the pictures they
 * refer to. List reads the file anew at each call, so edits show without a restart, and gives each
 * picture a URL under /crosspromo/. AddRoutes answers those URLs from the same folder.
 */
#include "server/CrossPromoCampaigns.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "server/GameServer.h"
#include "server/HttpRoutes.h"

#include <QDir>
#include <QFile>

namespace {

/// One campaign as the operator writes it: when it runs, its pictures by name, and its campaign JSON as text.
struct Campaign {
    QString name;
    qint32 priority = 0;
    qint64 startUtcEpochMs = 0;
    qint64 durationMs = 0;
    QStringList resources;
    QString customJson;
    // Ties each field to its JSON key; FromJson fills a campaign through this.
    void Members(JsonMembers& member)
    {
        member("name", name);
        member("priority", priority);
        member("startUtcEpochMs", startUtcEpochMs);
        member("durationMs", durationMs);
        member("resources", resources);
        member("customJson", customJson);
    }
};

QString Folder(const GameServer& server)
{
    return QDir(server.Folder()).filePath("crosspromo");
}

} // namespace

QList<ScheduledHappeningInstance> CrossPromoCampaigns::List(const GameServer& server, qint64 now, qint64 from,
                                                            qint64 length)
{
    QList<ScheduledHappeningInstance> instances;
    const auto text = Files::Read(QDir(Folder(server)).filePath("campaigns.json"));
    // A missing file is normal and stays silent; one that cannot be parsed is logged below. Either
    // way the list is empty.
    if (!text)
        return instances;
    QList<Campaign> campaigns;
    try {
        // The file is read as a whole: one malformed campaign leaves out all of them.
        campaigns = FromJson<QList<Campaign>>(*text);
    } catch (const JsonError& error) {
        Log::Warning("The cross-promotion campaigns cannot be read: {0}", error.what());
        return instances;
    }
    for (qsizetype index = 0; index < campaigns.size(); ++index) {
        const Campaign& campaign = campaigns[index];
        const qint64 end = campaign.startUtcEpochMs + campaign.durationMs;
        // Both edges count as overlap. For a window from 1000 with length 500, a campaign ending
        // at 1000 or starting at 1500 is listed, one starting at 1501 is not.
        if (campaign.startUtcEpochMs > from + length || end < from)
            continue;
        ScheduledHappeningInstance instance;
        instance.ApplicationId = server.Settings().applicationId;
        instance.Priority = campaign.priority;
        // Ids follow the position in the file, counting campaigns outside the window too, so they
        // do not shift with the time asked for. The first has 100000 and "crosspromo-1".
        // Reordering the file changes them.
        instance.HappeningId = 100000 + index;
        instance.Id = Format("crosspromo-{0}", index + 1);
        instance.Name = campaign.name;
        instance.BaseType = "crossPromo";
        instance.Type = "crossPromo";
        instance.Published = true;
        instance.StartTimeUtcEpochMs = campaign.startUtcEpochMs;
        instance.CurrentTimeUtcEpochMs = now;
        // Counted from now, not from the window's start: negative once the campaign has begun.
        instance.MsUntilAnnounce = campaign.startUtcEpochMs - now;
        instance.MsUntilRegistrationOpen = campaign.startUtcEpochMs - now;
        instance.MsUntilRegistrationClosed = end - now;
        instance.MsUntilStart = campaign.startUtcEpochMs - now;
        instance.MsDuration = campaign.durationMs;
        instance.MsUntilRewardClaimStart = end - now;
        // The name goes into the URL as written, so it must fit the pattern in AddRoutes to be
        // served.
        for (const QString& resource : campaign.resources)
            instance.Resources.append(KeyValue(resource, server.BaseUrl() + "crosspromo/" + resource));
        instance.CustomJson = campaign.customJson;
        instances.append(instance);
    }
    return instances;
}

// The handler keeps a reference to the server, which must outlive the routes.
void CrossPromoCampaigns::AddRoutes(HttpRoutes& http, const GameServer& server)
{
    // A plain file name of the folder, never a path: the pattern leaves out slashes and a leading dot.
    http.Get(R"(/crosspromo/([A-Za-z0-9_-][A-Za-z0-9_.-]*))",
             [&server](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
                 const QString name = QString::fromStdString(request.matches[1]);
                 // The campaign list lies in the same folder as the pictures and is answered as
                 // not found.
                 if (name == "campaigns.json") {
                     response.status = 404;
                     return;
                 }
                 QFile file(QDir(Folder(server)).filePath(name));
                 if (!file.open(QIODevice::ReadOnly)) {
                     response.status = 404;
                     return;
                 }
                 // Lowered only to choose the type, so "A.PNG" is sent as image/png; the file is
                 // opened under the name as requested.
                 const QString lower = name.toLower();
                 const char* type = lower.endsWith(".png")                              ? "image/png"
                                    : lower.endsWith(".jpg") || lower.endsWith(".jpeg") ? "image/jpeg"
                                                                                        : "application/octet-stream";
                 response.SetContent(file.readAll().toStdString(), type);
             });
}
