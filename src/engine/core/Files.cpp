#include "engine/core/Files.h"

#include "engine/core/Activity.h"
#include "engine/core/FullDisk.h"
#include "engine/core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QString profileFolder;
std::atomic<bool> saidDiskFull = false;
/// Whether the latest write failed for want of room.
std::atomic<bool> diskFull = false;

/// A full disk is said once a run, for every write fails alike while it lasts; any other failure each time.
void ReportFailure(const QString& path, int error)
{
    if (Files::IsDiskFull(error)) {
        diskFull = true;
        if (saidDiskFull.exchange(true))
            Log::Info("Could not write {0}: {1}", path, qt_error_string(error));
        else
            Log::Warning("The disk is full, so the game keeps nothing new until there is room: it plays on from the "
                         "files it has ({0} could not be written: {1})",
                         path, qt_error_string(error));
        return;
    }
    Log::Warning("Could not write {0}: {1}", path, qt_error_string(error));
}

bool WriteNow(const QString& path, const QByteArray& bytes, Files::Access access)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    QTemporaryFile file(folder.filePath(".writing-XXXXXX")); // starts with mode 0600
    const bool written = folder.mkpath(".") && file.open() && file.write(bytes) == bytes.size() && file.flush() &&
                         fdatasync(file.handle()) == 0 &&
                         (access == Files::Access::OwnerOnly ||
                          file.setPermissions(file.permissions() | QFile::ReadGroup | QFile::ReadOther)) &&
                         std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) == 0;
    if (!written)
        ReportFailure(path, errno);
    else
        diskFull = false;
    file.setAutoRemove(!written);
    return written;
}

bool OnMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

/// A file's contents on their way to the disk. Its activity holds the virtual clock's next frame until it is there.
struct WriteJob {
    QString path;
    QByteArray bytes;
    std::function<QByteArray(const QByteArray&)> seal;
    Files::Access access;
    /// A removal of the file instead, in its place among the writes.
    bool remove = false;
    /// Instead of a write, a call for the main thread once the writes ahead of it are done.
    std::function<void()> then;
    std::unique_ptr<Activity> activity = std::make_unique<Activity>();
};

void RemoveNow(const QString& path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        Log::Warning("Could not remove {0}", path);
}

// Main thread only: calls of AfterWrites handed to the writer and not yet made, which later ones queue behind.
int thensOwed = 0;

/// Posted to the main thread's event loop, in the order posted. The activity holds the virtual clock's next frame
/// until the call is made, as the write job's held it until then.
void CallOnMainThread(std::function<void()> then)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [then = std::move(then), held = std::make_shared<Activity>()] {
            --thensOwed;
            then();
        },
        Qt::QueuedConnection);
}

/// What a file will hold once the writes owed on it are done: nothing when it is to be removed.
struct Newest {
    bool removed = false;
    QByteArray bytes;
    std::function<QByteArray(const QByteArray&)> seal;
};

/// One thread that writes the files handed to it, one after the other in the order given.
class Writer {
public:
    ~Writer()
    {
        if (!_thread.joinable())
            return;
        _thread.request_stop();
        _wake.notify_all();
        _thread.join();
    }

    void Add(WriteJob job)
    {
        const std::scoped_lock lock(_mutex);
        ++_owed[job.path];
        if (!job.then)
            _newest.insert(job.path, {job.remove, job.bytes, job.seal});
        _jobs.push_back(std::move(job));
        if (!_thread.joinable())
            _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
        _wake.notify_one();
    }

    /// The newest state of the file among the writes handed over and not yet done, if any is.
    std::optional<Newest> NewestOf(const QString& path)
    {
        const std::scoped_lock lock(_mutex);
        const auto newest = _newest.constFind(path);
        return newest == _newest.cend() ? std::nullopt : std::optional(*newest);
    }

    bool Idle()
    {
        const std::scoped_lock lock(_mutex);
        return _owed.isEmpty();
    }

    void Wait()
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _owed.isEmpty(); });
    }

private:
    void Run(const std::stop_token& stop)
    {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, stop, [this] { return !_jobs.empty(); });
            if (_jobs.empty())
                return; // asked to stop, with nothing left to write
            WriteJob job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            Guard([&] {
                if (job.then)
                    CallOnMainThread(std::move(job.then));
                else if (job.remove)
                    RemoveNow(job.path);
                else
                    WriteNow(job.path, job.seal ? job.seal(job.bytes) : job.bytes, job.access);
            });
            const QString path = job.path;
            job.activity.reset();
            lock.lock();
            if (--_owed[path] == 0) {
                _owed.remove(path);
                _newest.remove(path);
            }
            _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable_any _idle;
    std::deque<WriteJob> _jobs;
    QHash<QString, int> _owed; // path: writes handed over and not yet done
    QHash<QString, Newest> _newest;
    std::jthread _thread;
};

Writer& TheWriter()
{
    static Writer writer;
    return writer;
}

/// A write that waits for the frame's end.
struct SoonWrite {
    QString path;
    std::function<QByteArray()> bytes;
    std::function<QByteArray(const QByteArray&)> seal;
    Files::Access access;
};

// Main thread only.
std::vector<SoonWrite> soon;
QHash<QString, size_t> soonAt;

/// The newest state of a file that a write or removal is still to change, on the main thread, which alone asks for
/// them: so that a read need not wait for the disk. Reads elsewhere find the disk.
std::optional<Newest> NewestOf(const QString& path)
{
    if (!OnMainThread())
        return std::nullopt;
    if (const auto at = soonAt.constFind(path); at != soonAt.cend()) {
        const SoonWrite& write = soon[*at];
        try {
            return Newest{false, write.bytes(), write.seal};
        } catch (const std::exception&) {
            // The write fails at the frame's end too, and says so; until then the file is as the writer leaves it.
        }
    }
    return TheWriter().NewestOf(path);
}

} // namespace

bool FullDisk::Now()
{
    return diskFull;
}

bool Files::IsDiskFull(int error)
{
    // EFBIG: the file may grow no further, which is the same to the game.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

std::optional<QByteArray> Files::Read(const QString& path, const std::function<QByteArray(const QByteArray&)>& open)
{
    if (const std::optional<Newest> newest = NewestOf(path)) {
        if (newest->removed)
            return std::nullopt;
        return open || !newest->seal ? newest->bytes : newest->seal(newest->bytes);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return open ? open(bytes) : bytes;
}

bool Files::Exists(const QString& path)
{
    if (OnMainThread()) {
        if (soonAt.contains(path))
            return true;
        if (const std::optional<Newest> newest = TheWriter().NewestOf(path))
            return !newest->removed;
    }
    return QFile::exists(path);
}

bool Files::Write(const QString& path, const QByteArray& bytes, Access access)
{
    if (OnMainThread())
        Settle();
    return WriteNow(path, bytes, access);
}

void Files::WriteSoon(const QString& path, std::function<QByteArray()> bytes,
                      std::function<QByteArray(const QByteArray&)> seal, Access access)
{
    SoonWrite write{path, std::move(bytes), std::move(seal), access};
    if (const auto at = soonAt.constFind(path); at != soonAt.cend()) {
        soon[*at] = std::move(write);
        return;
    }
    soonAt.insert(path, soon.size());
    soon.push_back(std::move(write));
}

void Files::WriteWaiting()
{
    std::vector<SoonWrite> writes;
    writes.swap(soon);
    soonAt.clear();
    for (SoonWrite& write : writes) {
        if (!write.bytes)
            continue; // a removal came after it
        try {
            TheWriter().Add({write.path, write.bytes(), std::move(write.seal), write.access});
        } catch (const std::exception& failure) {
            Log::Warning("Could not write {0}: {1}", write.path, QString::fromUtf8(failure.what()));
        }
    }
}

void Files::Settle()
{
    if (OnMainThread())
        WriteWaiting();
    TheWriter().Wait();
}

void Files::AfterWrites(std::function<void()> then)
{
    if (!QCoreApplication::instance()) {
        Settle();
        then();
        return;
    }
    WriteWaiting();
    if (thensOwed == 0 && TheWriter().Idle()) {
        then();
        return;
    }
    ++thensOwed;
    WriteJob job{{}, {}, {}, Access::Normal};
    job.then = std::move(then);
    TheWriter().Add(std::move(job));
}

bool Files::Remove(const QString& path)
{
    // After every write asked for before, as a write is: a file that takes over what this one held is there first.
    // The main thread does not wait for those writes, whose syncs a busy disk may stretch far past a frame: it hands
    // the removal to the writer behind them, and reads see the file gone at once. A write of this very file that
    // waits for the frame's end is dropped, for the removal would undo it.
    if (!OnMainThread())
        return QFile::exists(path) && QFile::remove(path);
    const bool there = Exists(path);
    if (const auto at = soonAt.constFind(path); at != soonAt.cend()) {
        soon[*at].bytes = nullptr;
        soonAt.erase(at);
    }
    WriteWaiting();
    if (TheWriter().Idle()) {
        RemoveNow(path);
        return there && !QFile::exists(path);
    }
    if (there)
        TheWriter().Add({path, {}, {}, Access::Normal, true});
    return there;
}

void Files::AppendLine(const QString& path, const QByteArray& line, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.size() + line.size() >= maxBytes) {
        const QByteArray newer = Read(path).value_or("").right(maxBytes / 2);
        if (!Write(path, newer.mid(newer.indexOf('\n') + 1)))
            return;
    }
    QFile file(path);
    if (!info.absoluteDir().mkpath(".") || !file.open(QIODevice::Append) || file.write(line + '\n') < 0 ||
        !file.flush())
        ReportFailure(path, errno);
}

QString Profile::Folder()
{
    if (profileFolder.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lettaro";
    return profileFolder;
}

void Profile::SetFolder(const QString& folder)
{
    profileFolder = QDir(folder).absolutePath();
}

QString Profile::Path(const QString& relativePath)
{
    return Folder() + '/' + relativePath;
}

QString Resources::Path(const QString& relativePath)
{
    static const QString share = QDir::cleanPath(QFile::symLinkTarget("/proc/self/exe") + "/../../share/lettaro");
    return share + '/' + relativePath;
}

bool Resources::Exists(const QString& relativePath)
{
    return QFile::exists(Path(relativePath));
}

QByteArray Resources::Read(const QString& relativePath)
{
    const auto bytes = Files::Read(Path(relativePath));
    if (!bytes)
        throw Exception("Missing resource " + relativePath);
    return *bytes;
}
