#pragma once

#include "engine/core/Json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Files {

enum class Access { Normal, OwnerOnly };

/// Nothing when the file is absent or unreadable.
std::optional<QByteArray> Read(const QString& path);

/// Replaces the file whole or not at all, creating its folder. A failure is logged and leaves the old file.
/// The temporary file is hidden (its name starts with ".writing-"), so folder listings pass over it.
[[nodiscard]] bool Write(const QString& path, const QByteArray& bytes, Access access = Access::Normal);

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
