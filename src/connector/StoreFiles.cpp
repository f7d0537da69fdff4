/*
 * Wraps a FileStore so that read and write faults end as log entries and a plain result. Reads
 * give null whether the entry is absent or failed, but only a failure is logged. WriteFile alone
 * can pass its failure on, as a StoreError when the caller asks for it.
 */
#include "connector/StoreFiles.h"

#include "connector/IPersistence.h"
#include "engine/core/Log.h"

namespace {

QString Describe(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

} // namespace

namespace StoreFiles {

std::shared_ptr<void> ReadFile(const FileStore& files, const QString& name,
                               const std::function<std::shared_ptr<void>(const QByteArray&)>& read)
{
    try {
        const std::optional<QByteArray> json = files.Read(name);
        // The parser runs inside the try as well, so content it throws on is treated like an
        // unreadable entry.
        return json ? read(*json) : nullptr;
    } catch (const std::exception& failure) {
        Log::Warning("Cannot read {0} from {1}: {2}", name, files.BasePath(), Describe(failure));
        return nullptr;
    }
}

bool WriteFile(const FileStore& files, const QString& name, const std::function<QByteArray()>& write, bool raise)
{
    bool written = false;
    try {
        // The content is built before Write is entered, so an exception from write() leaves the
        // file untouched.
        written = files.Write(name, write());
    } catch (const std::exception& failure) {
        Log::Warning("Cannot write {0} to {1}: {2}", name, files.BasePath(), Describe(failure));
    }
    if (!written) {
        Log::Warning("The entry {0} in {1} was not stored; the earlier copy stays", name, files.BasePath());
        // Thrown outside the try block, so the catch above does not swallow it.
        if (raise)
            throw StoreError("The entry " + name + " could not be stored in " + files.BasePath());
    }
    return written;
}

QString RawText(const FileStore& files, const QString& name, Log::Level level)
{
    try {
        const std::optional<QByteArray> json = files.Read(name);
        if (!json)
            return {};
        QByteArray text = *json;
        if (text.startsWith("\xEF\xBB\xBF"))
            text.remove(0, 3);
        return QString::fromUtf8(text);
    } catch (const std::exception& failure) {
        Log::Write(level, Format("Cannot read {0} from {1}: {2}", name, files.BasePath(), Describe(failure)));
        return {};
    }
}

} // namespace StoreFiles
