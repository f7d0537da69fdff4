#pragma once

#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

/// A fee taken for an event's match, re-entry or second try stays the player's until a round of that match is
/// stored or the match ends: a game stopped before then plays the event's next match without taking the fee again.
/// The fees are kept in the save data in the frame that takes them.
namespace PaidEntries {

/// Keeps the fees just taken for the event's next match.
void Keep(const QString& eventId, const QList<Global::EventReward>& fees);
/// Whether the event's next match is paid for already: by a match that never stored a round, or by the unfinished
/// match of the event that the next one goes on with.
bool Paid(const QString& eventId);
/// The current match has stored a round or ended: its event's paid entry is spent.
void Spend();
/// Gives back, once, the fees kept for events that have ended, or are no longer among `events`: their match can no
/// longer be played.
void GiveBackEnded(const QList<EventConfig>& events);

} // namespace PaidEntries
