/*
 * Puts the inherited memcache in front of a folder of encrypted files. Reads try memory first and
 * keep what they load from disk, while writes update memory before the file.
 */
#include "connector/FilePersistence.h"

#include "connector/StoreFiles.h"

FilePersistence::FilePersistence(const QString& basePath, const QByteArray& sharedKey, const QByteArray& sharedSalt)
    : _files(basePath, sharedKey, sharedSalt)
{
}

QString FilePersistence::GetRaw(const QString& name)
{
    // Reads the file and not memcache, so after a failed write the text can differ from what Get
    // returns.
    return StoreFiles::RawText(_files, name, Log::Level::Warning);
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
    std::shared_ptr<void> value = StoreFiles::ReadFile(_files, name, read);
    // An absent or unreadable file is not remembered, so the next Get tries the disk again.
    if (value)
        memcache.insert(name, Cached{value, type});
    return value;
}

bool FilePersistence::PutErased(const QString& name, const Erased& value, bool raise)
{
    // The memory copy follows the caller even when the disk does not, so this run sees what it stored.
    memcache.insert(name, Cached{value.object, value.type});
    // If this throws because raise is set, memory already holds the new value.
    return StoreFiles::WriteFile(_files, name, value.write, raise);
}

void FilePersistence::PutErasedSoon(const QString& name, const Erased& value)
{
    // Must happen now, since GetErased would otherwise keep returning the earlier object.
    memcache.insert(name, Cached{value.object, value.type});
    _files.WriteSoon(name, value.write);
}

std::shared_ptr<IPersistence> PersistenceFactory::Create(const QString& basePath, const ConnectorSecrets& secrets)
{
    return std::make_shared<FilePersistence>(basePath, secrets.SharedKeyBytes(), secrets.StoreIvBytes());
}
