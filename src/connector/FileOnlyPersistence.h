/*
 * Declares the store without a memory copy: a Get builds a new object from the file, so changing a
 * fetched object leaves the stored value alone until it is put again.
 */
#pragma once

#include "connector/FileStore.h"
#include "connector/IPersistence.h"

/// Reads and writes the files each time, keeping nothing in memory.
class FileOnlyPersistence : public IPersistence {
public:
    FileOnlyPersistence(const QString& basePath, const QByteArray& sharedKey, const QByteArray& sharedSalt);

    const QString& BasePath() const { return _files.BasePath(); }
    QString GetRaw(const QString& name) override;
    bool Remove(const QString& name) override;
    // Looks only for the file, so a value that cannot be decrypted still counts as contained.
    bool Contains(const QString& name) override { return _files.Exists(name); }
    QStringList Keys() override { return _files.Keys(); }

protected:
    std::shared_ptr<void> GetErased(const QString& name, std::type_index type, const Reader& read) override;
    bool PutErased(const QString& name, const Erased& value, bool raise) override;
    void PutErasedSoon(const QString& name, const Erased& value) override;

private:
    FileStore _files;
};
