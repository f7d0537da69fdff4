#pragma once

#include "server/Call.h"

/// Copies of a player's data and removals of it.
namespace Privacy {

/// A copy is made this long after it was asked for, and expires this long after it was made.
constexpr qint64 CopyDelay = 60 * 1000;
constexpr qint64 CopyLifetime = 7LL * 24 * 60 * 60 * 1000;
/// A removal can be cancelled for this long; then it is carried out.
constexpr qint64 RemovalDelay = 14LL * 24 * 60 * 60 * 1000;

/// Moves every request on whose time has come: makes copies, expires them, carries out removals.
void Sweep(Call& call);
/// The password of a ready copy's archive from what the privacy table keeps of it; empty when there is none.
QString ArchivePassword(Call& call, const QString& sealed);
/// Deletes everything the server holds about the player.
void Remove(Call& call, qint64 userId);

} // namespace Privacy
