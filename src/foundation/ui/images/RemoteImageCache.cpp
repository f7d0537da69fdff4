/*
 * Finds a picture in memory, then on file, then on the web. GetImage turns the address into a key
 * that includes the server's day, and all stores share that key. A finished download puts its
 * texture into m_memCache and hands the received bytes to the file writer. m_cacheQueue gives the
 * order of eviction, and m_requestedKeys marks running downloads so that further requests wait
 * instead of fetching again. _myURL and _myCachePath mark the player's own picture, which the
 * clean-up steps pass over.
 */
#include "foundation/ui/images/RemoteImageCache.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "foundation/core/PictureAddress.h"
#include "foundation/core/StringExtensions.h"
#include "foundation/ui/neighbours/ServerClock.h"
#include "platform/Http.h"

#include <QDir>
#include <QFile>

QML_TYPE(RemoteImageCache)

namespace {

QPointer<RemoteImageCache> instance;
// Used both to shorten an address for its key and to complete it for the download.
QString pictureServer;

constexpr int DownloadTimeoutMilliseconds = 60000;
constexpr double WaitLimitSeconds = 30;
const QString DayKeyFormat = "yyyy-MM-ddTHH-mm-ss";

// Counts on a four-character ending, such as the ".png" that FileName adds.
QString WithoutExtension(const QString& fileName)
{
    return fileName.chopped(4);
}

/// The picture in the file; null when it cannot be read or decoded. Any thread.
QImage Decoded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error(file.errorString());
        return {};
    }
    return QImage::fromData(file.readAll());
}

} // namespace

RemoteImageCache* RemoteImageCache::Instance()
{
    return instance;
}

void RemoteImageCache::SetPictureServer(const QString& server)
{
    pictureServer = server;
}

void RemoteImageCache::OnCreate()
{
    instance = this;
    // Kept over scene loads, so that pictures show in matches too.
    if (parentItem() != Stage::At(Layer::Managers))
        SetParent(this, Stage::At(Layer::Managers));
    QDir().mkpath(Folder());
}

QString RemoteImageCache::Folder()
{
    return Profile::Path("ImgCache/");
}

QString RemoteImageCache::DayKey(const DateTime& serverTime)
{
    return serverTime.Date().ToString(DayKeyFormat);
}

// Makes the address fit into one flat file name: "a/b c.png" becomes "a_bc.png".
QString RemoteImageCache::AddressPart(const QString& url)
{
    return QString(url).remove(' ').replace('/', '_');
}

QString RemoteImageCache::CacheKey(const QString& url, const QString& dayKey)
{
    return AddressPart(url) + '?' + dayKey;
}

// The key "a_b.png?DAY" becomes "a_b.png+DAY.png". The characters replaced are not allowed in
// Windows file names, and PruneFiles later finds the day behind the last "+".
QString RemoteImageCache::FileName(const QString& cacheKey)
{
    return QString(cacheKey).replace(':', '-').replace('?', '+') + ".png";
}

// The key changes when the server's day does, so yesterday's picture is no longer found and is
// fetched afresh.
QString RemoteImageCache::CurrentCacheKey(const QString& url) const
{
    return CacheKey(url, DayKey(ServerClock::Now()));
}

TexturePtr RemoteImageCache::GetImage(const QString& address, DownloadCallback onDownloadCallback, bool forceUpdate,
                                      bool isMe)
{
    const QString url = PictureAddress::Relative(address, pictureServer);
    const QString cacheKey = CurrentCacheKey(url);
    // Despite its name, _myURL holds the whole cache key with its day, which is what the eviction
    // code compares.
    if (isMe)
        _myURL = cacheKey;

    std::optional<CachedTexture> entry;
    if (m_memCache.contains(cacheKey)) {
        entry = m_memCache.value(cacheKey);
    } else {
        if (std::optional<TexturePtr> stored = LoadFromFile(cacheKey)) {
            Insert(cacheKey, *stored);
            entry = m_memCache.value(cacheKey);
        }
        // Older days are looked for only when today's key was not in memory, so a plain hit skips
        // the scan.
        RemoveOlderEntries(url, cacheKey);
    }

    if (forceUpdate) {
        // Removal comes before the download starts, so that the old entry cannot be taken for the
        // new result.
        RemoveImage(url);
        StartDownload(url, cacheKey, std::move(onDownloadCallback));
        return nullptr;
    }
    if (entry) {
        // An entry whose texture was released stays in the map until Insert gives it the
        // downloaded one.
        if (!entry->m_texture || entry->m_texture->IsReleased())
            StartDownload(url, cacheKey, std::move(onDownloadCallback));
        return entry->m_texture;
    }
    StartDownload(url, cacheKey, std::move(onDownloadCallback));
    return nullptr;
}

// The key stays in m_cacheQueue; BoundMemory drops it when it comes to the front.
void RemoteImageCache::RemoveImage(const QString& address)
{
    const QString cacheKey = CurrentCacheKey(PictureAddress::Relative(address, pictureServer));
    m_memCache.remove(cacheKey);
    DeleteFiles(cacheKey);
}

QString RemoteImageCache::FileOf(const QString& cacheKey) const
{
    const QString prefix = WithoutExtension(FileName(cacheKey));
    // Sorting by name makes the choice the same each time if several files share the prefix.
    const QStringList names = QDir(Folder()).entryList({prefix + '*'}, QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : Folder() + names.first();
}

void RemoteImageCache::ReadAhead(const QString& address)
{
    const QString cacheKey = CurrentCacheKey(PictureAddress::Relative(address, pictureServer));
    const QString path = FileOf(cacheKey);
    // Nothing to gain when the picture is in memory, has no file or is already being decoded.
    if (m_memCache.contains(cacheKey) || path.isEmpty() || (_ahead && _ahead->cacheKey == cacheKey))
        return;
    // The worker shares ownership of this image and writes nowhere else, so the cache's own
    // members stay with the main thread.
    auto image = std::make_shared<QImage>();
    _ahead.emplace(Ahead{cacheKey, image, nullptr});
    _ahead->worker = std::make_unique<Worker>([path, image](std::stop_token) { *image = Decoded(path); });
}

std::optional<TexturePtr> RemoteImageCache::LoadFromFile(const QString& cacheKey)
{
    QImage image;
    if (_ahead && _ahead->cacheKey == cacheKey) {
        // Ending the worker waits for it, so this must come before the image is read.
        _ahead->worker.reset();
        image = std::move(*_ahead->image);
        _ahead.reset();
    } else if (const QString path = FileOf(cacheKey); !path.isEmpty()) {
        image = Decoded(path);
    }
    // A file that does not decode counts as not cached, so that a fresh download replaces it.
    if (image.isNull())
        return std::nullopt;
    return Texture::Make(std::move(image));
}

void RemoteImageCache::Insert(const QString& cacheKey, const TexturePtr& texture)
{
    // A known key gets the new texture but keeps its place in the queue: eviction goes by arrival,
    // not by last use.
    if (auto found = m_memCache.find(cacheKey); found != m_memCache.end()) {
        found->m_texture = texture;
    } else {
        m_memCache.insert(cacheKey, {texture, cacheKey});
        m_cacheQueue.enqueue(cacheKey);
    }
    BoundMemory();
}

void RemoteImageCache::BoundMemory()
{
    // Keys that go back to the end are counted, so that a queue of nothing but keepers ends the loop.
    qsizetype keptInARow = 0;
    // With a limit of 10 and eleven different keys, all in memory, the oldest is taken off; 11
    // entries against 10 queued keys means that it is evicted.
    while (m_cacheQueue.size() > MemoryCacheSize && keptInARow < m_cacheQueue.size()) {
        const QString key = m_cacheQueue.dequeue();
        if (key == _myURL) {
            m_cacheQueue.enqueue(key);
            ++keptInARow;
        } else if (!m_memCache.contains(key)) {
            keptInARow = 0;
        } else if (m_memCache.size() >= m_cacheQueue.size()) {
            // Reached while memory holds at least as many entries as there are keys left in the
            // queue. With fewer, the queue has leftover keys, and this one goes to the back so
            // that those can come up.
            Log::Info("Memory cache full. Removing {0}, myUrl: {1}", key, _myURL);
            if (const TexturePtr texture = m_memCache.value(key).m_texture)
                texture->Release();
            m_memCache.remove(key);
            keptInARow = 0;
        } else {
            m_cacheQueue.enqueue(key);
            ++keptInARow;
        }
    }
}

void RemoteImageCache::RemoveOlderEntries(const QString& url, const QString& cacheKey)
{
    const QString address = AddressPart(url);
    QStringList older;
    // Keys are gathered first, because removing from the hash during the walk would invalidate its
    // iterators.
    for (auto entry = m_memCache.cbegin(); entry != m_memCache.cend(); ++entry)
        if (entry.key().section('?', 0, 0) == address && entry.key() != cacheKey)
            older.append(entry.key());
    for (const QString& key : std::as_const(older)) {
        if (key == _myURL || !m_memCache.contains(key))
            continue;
        Log::Info("Remove old cached images. Removing {0}, myUrl: {1}", key, _myURL);
        if (const TexturePtr texture = m_memCache.value(key).m_texture)
            texture->Release();
        m_memCache.remove(key);
        DeleteFiles(key);
    }
}

void RemoteImageCache::DeleteFiles(const QString& cacheKey)
{
    // Otherwise LoadFromFile could still hand out the picture decoded from a file that is being
    // deleted.
    if (_ahead && _ahead->cacheKey == cacheKey)
        _ahead.reset();
    const QDir folder(Folder());
    if (!folder.exists()) {
        Log::Error("DeleteImageFromFile threw: DirectoryNotFoundException");
        return;
    }
    // A write of it still on its way to the disk is dropped too.
    if (const QString written = folder.filePath(FileName(cacheKey)); written != _myCachePath)
        Files::Remove(written);
    const QString prefix = WithoutExtension(FileName(cacheKey));
    for (const QString& name : folder.entryList({prefix + '*'}, QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path != _myCachePath)
            QFile::remove(path);
    }
}

void RemoteImageCache::WriteFile(const QString& cacheKey, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    const QString path = Folder() + FileName(cacheKey);
    // The file writer keeps it, so that the frame in which a picture arrives does not wait for the disk: the picture
    // itself is in memory already. The older files are pruned once it is on disk.
    Files::WriteSoon(path, [bytes] { return bytes; });
    // Set before the pruning below is queued, so that PruneFiles already spares this file.
    if (cacheKey == _myURL)
        _myCachePath = path;
    // The cache may be gone by the time the writes are done, hence the guarded pointer.
    Files::AfterWrites([cache = QPointer(this), path] {
        if (cache)
            cache->PruneFiles(path);
    });
}

void RemoteImageCache::PruneFiles(const QString& written)
{
    const QDir folder(Folder());
    const QStringList names = folder.entryList(QDir::Files);
    // The limit decides whether to prune, not how many files remain: above it, every file that is
    // old enough goes, and newer ones stay even if they are still too many.
    if (names.size() <= FileCacheSize)
        return;
    // At 15:00 on the 10th the limit is 15:00 on the 9th; a file of the 9th counts from midnight
    // and is deleted, one of the 10th stays.
    const DateTime limit = Clock::Now().AddDays(-1);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        if (path == written || path == _myCachePath)
            continue;
        // The last "+" is the one before the day, even if the address contains others.
        const QString dayKey = WithoutExtension(name).section('+', -1);
        const QDateTime day = QDateTime::fromString(dayKey, DayKeyFormat);
        if (!day.isValid()) {
            Log::Error("Can't read the day of cached picture {0}", name);
            continue;
        }
        if (DateTime(day.date().year(), day.date().month(), day.date().day()) < limit)
            QFile::remove(path);
    }
}

void RemoteImageCache::StartDownload(const QString& url, const QString& cacheKey, DownloadCallback callback)
{
    if (m_requestedKeys.contains(cacheKey)) {
        StartRoutine(WaitForDownload(cacheKey, std::move(callback)));
        return;
    }
    // Marked before the routine starts, since the routine clears the mark at its end; marked
    // afterwards, one that ended at once would leave its key behind for good.
    m_requestedKeys.insert(cacheKey);
    StartRoutine(Download(url, cacheKey, std::move(callback)));
}

// The parameters are taken by value, because the routine goes on after the caller's references may
// have ended.
Routine RemoteImageCache::Download(QString url, QString cacheKey, DownloadCallback callback)
{
    Log::Info("Starting download");
    QString error;
    QByteArray bytes;
    const QString whole = PictureAddress::Resolved(url, pictureServer);
    if (!StringExtensions::IsValidUri(whole)) {
        // Other players choose their own picture addresses: nothing but the web is fetched.
        error = "Not a web address: " + whole;
    } else {
        const Promise<HttpAnswer> answer =
            Services::Get<Http>().Get(QUrl(whole), HttpHeaders(), DownloadTimeoutMilliseconds);
        co_await Settled(answer);
        const HttpAnswer received = answer.Value();
        if (received.failed)
            error = received.errorMessage.isEmpty() ? QString("No answer") : received.errorMessage;
        else if (received.status < 200 || received.status >= 300)
            error = Format("HTTP/1.1 {0}", received.status);
        else
            bytes = received.body;
    }

    if (error.isEmpty()) {
        // A 2xx answer with an empty or undecodable body gives a null image and counts as a
        // failure.
        QImage image = QImage::fromData(bytes);
        if (!image.isNull()) {
            const TexturePtr texture = Texture::Make(std::move(image));
            Insert(cacheKey, texture);
            // The bytes are stored as received, so a file named ".png" may hold another format;
            // decoding goes by content.
            WriteFile(cacheKey, bytes);
            if (callback)
                Guard([&] { callback(texture); });
        } else {
            Log::Warning("Couldn't load image");
            RemoveImage(url);
        }
    } else {
        Log::Warning("Downloader error: {0}", error);
        // Clears today's entry and files, so that the next GetImage tries again.
        RemoveImage(url);
    }
    // Comes after Insert, because waiting requests look in memory as soon as this mark is gone.
    m_requestedKeys.remove(cacheKey);
}

Routine RemoteImageCache::WaitForDownload(QString cacheKey, DownloadCallback callback)
{
    const double start = Clock::Time();
    for (int check = 0;; ++check) {
        if (!m_requestedKeys.contains(cacheKey))
            break;
        // The wait lasts at least one frame and ends after 30 seconds, even if the download is
        // still running.
        if (check > 0 && Clock::Time() - start > WaitLimitSeconds)
            break;
        co_await NextFrame();
    }
    // A failed download has removed its entry, so the callback is not called then.
    if (callback && m_memCache.contains(cacheKey))
        callback(m_memCache.value(cacheKey).m_texture);
}
