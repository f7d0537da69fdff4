#pragma once

#include "connector/FileStore.h"
#include "connector/MemoryPersistence.h"
#include "connector/wire/ConnectorSecrets.h"

/// Keeps a copy of each value in memory in front of its file; each file is read at most once a run.
class FilePersistence : public MemoryPersistence {
public:
    /// The IV is the fixed store IV of the settings.
    FilePersistence(const QString& basePath, const QByteArray& sharedKey, const QByteArray& sharedSalt);

    const QString& BasePath() const { return _files.BasePath(); }
    QString GetRaw(const QString& name) override;
    /// Deletes the file, then forgets the value; gives whether the value was in memory.
    bool Remove(const QString& name) override;
    bool Contains(const QString& name) override;
    QStringList Keys() override { return _files.Keys(); }
    /// Empties the memory copy; the files stay.
    void ClearCache() { ClearMemory(); }

protected:
    std::shared_ptr<void> GetErased(const QString& name, std::type_index type, const Reader& read) override;
    bool PutErased(const QString& name, const Erased& value, bool raise) override;
    void PutErasedSoon(const QString& name, const Erased& value) override;

private:
    FileStore _files;
};

namespace PersistenceFactory {
/// A FilePersistence over that folder, with the shared key and store IV of the settings.
std::shared_ptr<IPersistence> Create(const QString& basePath, const ConnectorSecrets& secrets);
} // namespace PersistenceFactory
