#pragma once

#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

#include <functional>

class MvPrivateUserStateData;

namespace Economy::RevealGrant {

using Rewards = QList<Global::EventReward>;
/// Books a list of rewards for the player, as the reveals ask: from where, under which link id, into which record.
using Grant = std::function<void(const Rewards& rewards, const QString& fromLocation, const QString& linkID,
                                 MvPrivateUserStateData& data)>;

/// TODO(RewardManager): set this to AwardVariousDirect(rewards, fromLocation, linkID, data, triggerUiUpdate false)
/// when the manager starts, so that the reveals grant through it.
void SetGrant(Grant grant);
/// Grants through the grant set; until one is set, books the cards and tiles into the record and stores it.
void AwardVariousDirect(const Rewards& rewards, const QString& fromLocation, const QString& linkID,
                        MvPrivateUserStateData& data);

} // namespace Economy::RevealGrant
