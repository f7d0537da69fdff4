#pragma once

#include "engine/core/Json.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace Files {

enum class Access { Normal, OwnerOnly };

/// Nothing when the file is absent or unreadable. On the main thread, a write or removal of it still to come gives
/// the answer from memory, as the file will be, without waiting for the disk: its newest state, sealed as the write
/// seals it. With `open`, the inverse of that seal (such as a decryption), the answer is what was written: the file's
/// contents opened, or a write still to come's newest state as it stands, neither sealed nor opened.
std::optional<QByteArray> Read(const QString& path, const std::function<QByteArray(const QByteArray&)>& open = {});
/// As Read sees it.
bool Exists(const QString& path);

/// Replaces the file whole or not at all, creating its folder. A failure is logged and leaves the old file.
/// The temporary file is hidden (its name starts with ".writing-"), so folder listings pass over it. On the main
/// thread, the writes that WriteSoon still holds are made first, so that files reach the disk in the order asked.
[[nodiscard]] bool Write(const QString& path, const QByteArray& bytes, Access access = Access::Normal);

/// Writes the file as Write does, later: at the frame's end `bytes` runs on the main thread and gives the newest
/// state, which `seal` (when given, such as an encryption) turns into the file's contents on the writer's thread,
/// where the file is then written. Asked again for the same path before then, only the newest call counts, so a
/// frame writes each file once. A failure is logged, and the caller does not learn of it: one that must, uses Write.
/// Main thread only.
void WriteSoon(const QString& path, std::function<QByteArray()> bytes,
               std::function<QByteArray(const QByteArray&)> seal = {}, Access access = Access::Normal);
/// Hands what WriteSoon holds to the writer's thread, in the order first asked; the frame loop calls it last in a
/// frame.
void WriteWaiting();
/// Returns once everything asked of WriteSoon is on disk or failed: before the game tells the server anything, and
/// before it pauses or stops. Main thread only.
void Settle();
/// Calls `then` on the main thread once everything asked of WriteSoon and Remove before is on disk or failed, in
/// the order asked: at once when nothing is owed, else from the event loop as soon as the writer's thread is past
/// those writes, so that the main thread does not wait for their syncs. Main thread only.
void AfterWrites(std::function<void()> then);
/// Removes the file once the writes asked for before are made: on the main thread the writer removes it behind them,
/// and reads see it gone at once. False when there was none.
bool Remove(const QString& path);

/// Whether a write failed for want of room: the first such failure of a run is logged as a warning, later ones only
/// as information.
bool IsDiskFull(int error);

/// Adds a line to a record of recent things. Past `maxBytes` the older half is dropped.
void AppendLine(const QString& path, const QByteArray& line, qint64 maxBytes = 1 << 20);

} // namespace Files

/// The folder that holds all of one player's files.
namespace Profile {

/// The user's data folder, unless one was set.
QString Folder();
void SetFolder(const QString& folder);
QString Path(const QString& relativePath);

} // namespace Profile

/// What ships with the game, in build/share/lettaro: "content/...", and what the build generates.
namespace Resources {

QString Path(const QString& relativePath);
bool Exists(const QString& relativePath);
/// Throws when it is missing.
QByteArray Read(const QString& relativePath);

/// A table of content/, such as "properties/EventSettings" for content/properties/EventSettings.json.
template <class T>
T Table(const QString& name, JsonFlags flags = {})
{
    return FromJson<T>(Read("content/" + name + ".json"), flags);
}

} // namespace Resources
