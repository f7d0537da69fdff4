#include "connector/FilePersistence.h"

#include "engine/core/Log.h"

namespace {

QString Describe(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

/// Reads one file; an unreadable one counts as absent.
std::shared_ptr<void> ReadFile(const FileStore& files, const QString& name,
                               const std::function<std::shared_ptr<void>(const QByteArray&)>& read)
{
    try {
        const std::optional<QByteArray> json = files.Read(name);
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
        written = files.Write(name, write());
    } catch (const std::exception& failure) {
        Log::Warning("Cannot write {0} to {1}: {2}", name, files.BasePath(), Describe(failure));
    }
    if (!written) {
        Log::Warning("The entry {0} in {1} was not stored; the earlier copy stays", name, files.BasePath());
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

} // namespace

FilePersistence::FilePersistence(const QString& basePath, const QByteArray& sharedKey, const QByteArray& sharedSalt)
    : _files(basePath, sharedKey, sharedSalt)
{
}

QString FilePersistence::GetRaw(const QString& name)
{
    return RawText(_files, name, Log::Level::Warning);
}

bool FilePersistence::Remove(const QString& name)
{
    _files.Delete(name);
    return MemoryPersistence::Remove(name);
}

bool FilePersistence::Contains(const QString& name)
{
    return memcache.contains(name) || _files.Exists(name);
}

std::shared_ptr<void> FilePersistence::GetErased(const QString& name, std::type_index type, const Reader& read)
{
    if (memcache.contains(name))
        return FromMemory(name, type);
    std::shared_ptr<void> value = ReadFile(_files, name, read);
    if (value)
        memcache.insert(name, Cached{value, type});
    return value;
}

bool FilePersistence::PutErased(const QString& name, const Erased& value, bool raise)
{
    // The memory copy follows the caller even when the disk does not, so this run sees what it stored.
    memcache.insert(name, Cached{value.object, value.type});
    return WriteFile(_files, name, value.write, raise);
}

FileOnlyPersistence::FileOnlyPersistence(const QString& basePath, const QByteArray& sharedKey,
                                         const QByteArray& sharedSalt)
    : _files(basePath, sharedKey, sharedSalt)
{
}

QString FileOnlyPersistence::GetRaw(const QString& name)
{
    return RawText(_files, name, Log::Level::Error);
}

bool FileOnlyPersistence::Remove(const QString& name)
{
    return _files.Delete(name);
}

std::shared_ptr<void> FileOnlyPersistence::GetErased(const QString& name, std::type_index, const Reader& read)
{
    return ReadFile(_files, name, read);
}

bool FileOnlyPersistence::PutErased(const QString& name, const Erased& value, bool raise)
{
    return WriteFile(_files, name, value.write, raise);
}

std::shared_ptr<IPersistence> PersistenceFactory::Create(const QString& basePath, const QByteArray& sharedKey,
                                                         const QByteArray& sharedSalt)
{
    return std::make_shared<FilePersistence>(basePath, sharedKey, sharedSalt);
}
