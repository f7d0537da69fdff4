#pragma once

#include "connector/ObservablePath.h"

namespace CorvaneApi::Clans {

/// The server's path of one clan's data, or of clans as a whole.
class ClanRefreshObservablePath : public ObservablePath {
public:
    ClanRefreshObservablePath() : ObservablePath(QStringList{"clan"}) {}
    explicit ClanRefreshObservablePath(qint64 clanId) : ObservablePath(QStringList{"clan", QString::number(clanId)}) {}
};

} // namespace CorvaneApi::Clans
