#pragma once

#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "server/Call.h"

#include <QStringList>

#include <optional>

class HostedRoom;

/// Finished games against a recording or a bot, kept so that later players of like quality meet them.
namespace Recordings {

struct Recording {
    qint64 id = 0;
    QString roomTemplate;
    QString seed;
    qint64 recorderId = 0;
    QByteArray playerState;
    /// The recorder's rounds, in order, as they were sent.
    QList<EngineCommand> rounds;
};

/// Keeps the player's finished game in `room` with its quality.
void Keep(Call& call, const HostedRoom& room, int quality);

/// The closest in quality of the recordings that fit (one of the templates, the language, within the deviation,
/// not the player's own and never served to them), marked as served; none when nothing fits.
std::optional<Recording> Serve(Call& call, qint64 playerId, const QStringList& templates, const QString& language,
                               qint64 desiredQuality, qint64 maxDeviation);

} // namespace Recordings
