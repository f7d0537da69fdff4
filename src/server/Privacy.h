#pragma once

#include "server/Call.h"

#include <optional>

/// Copies of a player's data and removals of it.
namespace Privacy {

/// A copy is made this long after it was asked for, and expires this long after it was made.
constexpr qint64 CopyDelay = 60 * 1000;
constexpr qint64 CopyLifetime = 7LL * 24 * 60 * 60 * 1000;
/// A removal can be cancelled for this long; then it is carried out.
constexpr qint64 RemovalDelay = 14LL * 24 * 60 * 60 * 1000;

/// Moves every request on whose time has come but the copies: expires copies, carries out removals, and drops
/// pictures whose upload was never completed.
void Sweep(Call& call);

/// A copy made and mailed to a file of its own, which becomes the mail once the copy is marked ready.
struct MadeCopy {
    qint64 userId = 0;
    QString sealed;
    QString file;
};
/// The copies due to be made, with their mail addresses: every player's, or only the one's when `userId` is set.
QList<std::pair<qint64, QString>> DueCopies(Call& call, qint64 userId = 0);
/// Makes the player's copy, its archive and its mail: large work, done on a connection that only reads, off the
/// writer. Nothing when the mail could not be written.
std::optional<MadeCopy> MakeCopy(Call& call, qint64 userId, const QString& email);
/// Marks the copy ready, on the writer, when it still waits; its mail goes out once that is committed, and is
/// dropped when another made it first.
void MarkReady(Call& call, const MadeCopy& made);
/// The password of a ready copy's archive from what the privacy table keeps of it; empty when there is none.
QString ArchivePassword(Call& call, const QString& sealed);
/// Deletes everything the server holds about the player.
void Remove(Call& call, qint64 userId);

} // namespace Privacy
