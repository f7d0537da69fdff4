#pragma once

#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MvPrivateUserStateData;

namespace Economy::RevealGrant {

using Rewards = QList<Global::EventReward>;
/// Books a list of rewards for the player, as the reveals ask: from where, under which link id, into which record.
using Grant = std::function<void(const Rewards& rewards, const QString& fromLocation, const QString& linkID,
                                 const std::shared_ptr<MvPrivateUserStateData>& data)>;

/// Puts another grant in place of the reward manager's; an empty one puts the reward manager back.
void SetGrant(Grant grant);
/// Grants through the reward manager (AwardVariousDirect, without a display update), or the grant set in its place.
void AwardVariousDirect(const Rewards& rewards, const QString& fromLocation, const QString& linkID,
                        const std::shared_ptr<MvPrivateUserStateData>& data);

} // namespace Economy::RevealGrant
