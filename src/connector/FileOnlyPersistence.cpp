/*
 * Maps the persistence interface onto one folder of encrypted files, with StoreFiles converting
 * between values and file content.
 */
#include "connector/FileOnlyPersistence.h"

#include "connector/StoreFiles.h"

FileOnlyPersistence::FileOnlyPersistence(const QString& basePath, const QByteArray& sharedKey,
                                         const QByteArray& sharedSalt)
    : _files(basePath, sharedKey, sharedSalt)
{
}

QString FileOnlyPersistence::GetRaw(const QString& name)
{
    return StoreFiles::RawText(_files, name, Log::Level::Error);
}

bool FileOnlyPersistence::Remove(const QString& name)
{
    return _files.Delete(name);
}

std::shared_ptr<void> FileOnlyPersistence::GetErased(const QString& name, std::type_index, const Reader& read)
{
    // The type is not needed: the caller's reader builds the object.
    return StoreFiles::ReadFile(_files, name, read);
}

bool FileOnlyPersistence::PutErased(const QString& name, const Erased& value, bool raise)
{
    return StoreFiles::WriteFile(_files, name, value.write, raise);
}

void FileOnlyPersistence::PutErasedSoon(const QString& name, const Erased& value)
{
    // The write function holds the value's shared_ptr, so the object lives until it is written.
    _files.WriteSoon(name, value.write);
}
