#pragma once

#include "connector/FileStore.h"
#include "engine/core/Log.h"

#include <functional>
#include <memory>

/// What the file-backed stores share: reading and writing one entry, with failures logged.
namespace StoreFiles {

/// Null when the file is absent or unreadable; the failure is logged as a warning.
std::shared_ptr<void> ReadFile(const FileStore& files, const QString& name,
                               const std::function<std::shared_ptr<void>(const QByteArray&)>& read);
/// False, the old file kept, on failure; with `raise` a failure throws StoreError.
bool WriteFile(const FileStore& files, const QString& name, const std::function<QByteArray()>& write, bool raise);
/// The decrypted text, or null; a failure is logged at that level.
QString RawText(const FileStore& files, const QString& name, Log::Level level);

} // namespace StoreFiles
