#pragma once

#include "connector/wire/records/happenings/ScheduledHappeningInstance.h"

#include <QList>

class GameServer;
class HttpRoutes;

/// The operator's cross-promotion campaigns, from DIR/crosspromo/campaigns.json, and their pictures, the other
/// files of DIR/crosspromo, served at /crosspromo/NAME. No campaign is shipped: without the file there is none.
namespace CrossPromoCampaigns {

/// The campaigns that overlap the window, as cross-promotion happenings whose resources point at this server.
QList<ScheduledHappeningInstance> List(const GameServer& server, qint64 now, qint64 from, qint64 length);

void AddRoutes(HttpRoutes& http, const GameServer& server);

} // namespace CrossPromoCampaigns
