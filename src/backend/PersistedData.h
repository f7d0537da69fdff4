#pragma once

#include "backend/CorvaneConfig.h"
#include "connector/FileOnlyPersistence.h"
#include "connector/FilePersistence.h"
#include "engine/core/Event.h"
#include "engine/core/Files.h"

#include <QObject>

#include <memory>

template <class T = void>
class PersistedData;

/// One record that the backend answered, kept in memory and in one encrypted file of its own, with an event for
/// every new value. The modules decide when to fetch and store; screens listen to OnUpdated.
template <>
class PersistedData<void> : public QObject {
public:
    virtual void ClearMemory() = 0;
    virtual void ClearFile() = 0;
    virtual void ClearMemoryAndFile() = 0;

    /// "Staging" or "Beta" for those environments, empty for Production.
    static QString GetEnvironmentDirectoryName()
    {
        switch (CorvaneConfig::Instance().GetEnvironment()) {
        case CorvaneConfig::Environment::Staging:
            return "Staging";
        case CorvaneConfig::Environment::Beta:
            return "Beta";
        default:
            return {};
        }
    }
    /// The key of the stores, which the facade's stores and codec share; a setting of the server's client file.
    static QByteArray SharedKey() { return CorvaneConfig::Instance().GetSecrets().SharedKeyBytes(); }
    /// The environment's folder joined with `folder`.
    static QString EnvironmentFolder(const QString& folder)
    {
        const QString environment = GetEnvironmentDirectoryName();
        return environment.isEmpty() ? folder : environment + "/" + folder;
    }
};

/// A stored record of type T (default-constructible, with Members). Values are shared: Get hands out the kept
/// object, so change a record through GetOrCreateNew and Set.
template <class T>
class PersistedData : public PersistedData<void> {
public:
    explicit PersistedData(QString fileName) : _fileName(std::move(fileName)) {}

    /// Read once from the file; null when nothing is stored.
    std::shared_ptr<T> Get()
    {
        if (!_hasAttemptedFileRead) {
            _hasAttemptedFileRead = true;
            if (auto read = FilePersistence().template Get<T>(_fileName)) {
                _data = std::move(read);
                _isSetLocally = true;
            }
        }
        return _isSetLocally ? _data : nullptr;
    }
    std::shared_ptr<T> Get(std::shared_ptr<T> def)
    {
        auto value = Get();
        return value ? value : def;
    }
    /// The stored record, or a new one that is not stored.
    std::shared_ptr<T> GetOrCreateNew()
    {
        auto value = Get();
        return value ? value : std::make_shared<T>();
    }
    /// The file's decoded text, without touching the memory copy.
    QString GetRaw() { return FilePersistence().GetRaw(_fileName); }

    /// Kept at once; the file is written at the frame's end, once however often the record is set in the frame.
    void Set(std::shared_ptr<T> value)
    {
        _hasAttemptedFileRead = true;
        _data = std::move(value);
        _isSetLocally = true;
        FilePersistence().PutSoon(_fileName, _data);
        OnUpdated.Raise(_data);
    }
    void Set(const T& value) { Set(std::make_shared<T>(value)); }

    bool IsSet() { return Get() != nullptr && _isSetLocally; }

    /// The file stays, and is not read again until the asset is loaded again.
    void ClearMemory() override
    {
        _data = nullptr;
        _isSetLocally = false;
    }
    void ClearFile() override { FilePersistence().Remove(_fileName); }
    void ClearMemoryAndFile() override
    {
        ClearMemory();
        ClearFile();
    }

    /// The folder of the file, below the profile folder.
    virtual QString GetDirectoryName() const { return {}; }

    /// As when the asset is loaded: forgets the memory copy and the store, so that the next Get reads the file.
    void OnEnable()
    {
        _filePersistence.reset();
        _hasAttemptedFileRead = false;
        _isSetLocally = false;
        _data = nullptr;
    }

    const QString& FileName() const { return _fileName; }

    Event<std::shared_ptr<T>> OnUpdated;

private:
    IPersistence& FilePersistence()
    {
        if (!_filePersistence) {
            const QString folder = GetDirectoryName();
            const ConnectorSecrets& secrets = CorvaneConfig::Instance().GetSecrets();
            _filePersistence =
                std::make_unique<FileOnlyPersistence>(folder.isEmpty() ? Profile::Folder() : Profile::Path(folder),
                                                      secrets.SharedKeyBytes(), secrets.StoreIvBytes());
        }
        return *_filePersistence;
    }

    QString _fileName;
    std::shared_ptr<T> _data;
    bool _hasAttemptedFileRead = false;
    bool _isSetLocally = false;
    std::unique_ptr<IPersistence> _filePersistence;
};

/// A stored record in the backend's folder, beside the facade's main store.
template <class T>
class CorvanePersistedData : public PersistedData<T> {
public:
    using PersistedData<T>::PersistedData;
    QString GetDirectoryName() const override { return PersistedData<>::EnvironmentFolder("corvane"); }
};
