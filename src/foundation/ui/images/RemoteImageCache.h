#pragma once

#include "engine/core/Activity.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "foundation/ui/images/CachedTexture.h"

#include <QHash>
#include <QImage>
#include <QQueue>
#include <QSet>

/// Pictures by web address, in practice players' profile pictures, kept in memory and as files under "ImgCache".
/// Entries are keyed by the address and the server's date, so each picture is fetched at most once a day. The
/// player's own picture is never evicted. Two requests for one picture while it downloads make one download. Only
/// http and https addresses are fetched; any other is a failed download. An address on the game's server is taken
/// relative to it, whatever port it was given with, and fetched from the server of this run. The one cache lives
/// for the whole run, over every scene.
class RemoteImageCache : public Node {
    Q_OBJECT
    Q_PROPERTY(int memoryCacheSize MEMBER MemoryCacheSize)
    Q_PROPERTY(int fileCacheSize MEMBER FileCacheSize)

public:
    using DownloadCallback = std::function<void(const TexturePtr&)>;

    /// The last one created; null before.
    static RemoteImageCache* Instance();
    /// The game's server of this run, by its base address, such as "http://127.0.0.1:41234/".
    static void SetPictureServer(const QString& server);

    /// Today's picture of `url` when it is in memory or on file, else null. A missing picture, one whose texture is
    /// gone, or `forceUpdate` (which always gives null) starts a download; `onDownloadCallback` gets the texture
    /// once that download, or the one it waits for, has put it into memory, and never after a failure.
    TexturePtr GetImage(const QString& url, DownloadCallback onDownloadCallback = {}, bool forceUpdate = false,
                        bool isMe = false);
    /// Decodes today's picture of `url` from its file on a worker, so that the first GetImage of it finds it decoded
    /// rather than decoding it on the main thread: the player's own picture while the start pauses. A GetImage that
    /// comes before the worker is done waits for it.
    void ReadAhead(const QString& url);
    /// Forgets today's picture of `url` in memory, without releasing it, and deletes its files, except the
    /// player's own file.
    void RemoveImage(const QString& url);

    /// The server's date, as the sortable form with "-" for ":".
    static QString DayKey(const DateTime& serverTime);
    static QString CacheKey(const QString& url, const QString& dayKey);
    static QString FileName(const QString& cacheKey);
    static QString Folder();

    qsizetype MemoryCount() const { return m_memCache.size(); }
    bool IsRequested(const QString& cacheKey) const { return m_requestedKeys.contains(cacheKey); }

    int MemoryCacheSize = 10;
    int FileCacheSize = 50;

protected:
    void OnCreate() override;

private:
    static QString AddressPart(const QString& url);
    QString CurrentCacheKey(const QString& url) const;

    QString FileOf(const QString& cacheKey) const;
    std::optional<TexturePtr> LoadFromFile(const QString& cacheKey);
    void Insert(const QString& cacheKey, const TexturePtr& texture);
    void BoundMemory();
    void RemoveOlderEntries(const QString& url, const QString& cacheKey);
    void DeleteFiles(const QString& cacheKey);
    void WriteFile(const QString& cacheKey, const QByteArray& bytes);
    void PruneFiles(const QString& written);

    void StartDownload(const QString& url, const QString& cacheKey, DownloadCallback callback);
    Routine Download(QString url, QString cacheKey, DownloadCallback callback);
    Routine WaitForDownload(QString cacheKey, DownloadCallback callback);

    QHash<QString, CachedTexture> m_memCache;
    QQueue<QString> m_cacheQueue;
    QSet<QString> m_requestedKeys;
    /// A picture being decoded ahead, by its key.
    struct Ahead {
        QString cacheKey;
        std::shared_ptr<QImage> image;
        std::unique_ptr<Worker> worker;
    };
    std::optional<Ahead> _ahead;
    QString _myURL;
    QString _myCachePath;
};
