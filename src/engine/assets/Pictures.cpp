#include "engine/assets/Pictures.h"

#include "engine/assets/Fonts.h"
#include "engine/assets/OnePiece.h"
#include "engine/core/Activity.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Owner.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRawFont>
#include <QSemaphore>
#include <QSet>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QThread>
#include <QThreadPool>
#include <QtMath>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

/// What the pictures drawn ahead may take while they wait to be asked for, and so what the record of the pictures
/// asked for names at most.
constexpr qsizetype AheadBytes = qsizetype(24) << 20;
/// The record of the pictures asked for, in the profile's cache: "WIDTH HEIGHT NAME" a line, newest first.
const QString RecordFile = "cache/pictures.txt";

QString FileOf(const QString& name)
{
    return "content/pictures/" + name + ".svg";
}

bool IsEmoji(const QString& name)
{
    return !name.isEmpty() && name[0].unicode() > 0x7F;
}

/// The size that the provider draws a picture at when it is asked for `requested`.
QSize Fitted(QSize requested)
{
    return requested.isEmpty() ? QSize(128, 128) : requested;
}

QString KeyOf(const QString& name, QSize size)
{
    return Format("{0} {1}x{2}", name, size.width(), size.height());
}

/// At the one size that the font's bitmaps have.
QFont EmojiFont()
{
    Fonts::Load();
    QFont font("Noto Color Emoji");
    font.setPixelSize(109);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Lays the emoji out as a line of text would be, centred, and copies each of its glyphs' bitmaps in. Text drawn by
/// a painter keeps every colour glyph that it ever drew in a glyph cache of the font's, which grows with each new
/// emoji and is let go only when the font is; the masters are the cache here.
QImage DrawEmoji(const QString& emoji)
{
    QImage image = Blank({136, 136});
    QTextLayout layout(emoji, EmojiFont());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF offset((image.width() - line.naturalTextWidth()) / 2, (image.height() - line.height()) / 2);
    QPainter painter(&image);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF bounds = font.boundingRect(glyphs[i]);
            const QPointF baseline = offset + positions[i];
            painter.drawImage(QPoint(qFloor(baseline.x() + bounds.x()), qFloor(baseline.y()) - qCeil(-bounds.y())),
                              font.alphaMapForGlyph(glyphs[i]));
        }
    }
    return image;
}

/// Drawing an emoji unpacks its bitmap from the font, which costs many times more than scaling it, and a picture
/// is often shown at several sizes: the last emoji drawn are kept at the font's size, and those that the tables
/// name stay once drawn ahead. The main thread and the workers share them.
class Masters {
public:
    QImage Find(const QString& emoji)
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _kept.constFind(emoji); found != _kept.cend())
            return *found;
        const QImage* recent = _recent.object(emoji);
        return recent ? *recent : QImage();
    }

    void Add(const QString& emoji, const QImage& master, bool keep)
    {
        const std::scoped_lock lock(_mutex);
        if (keep)
            _kept.insert(emoji, master);
        else
            _recent.insert(emoji, new QImage(master));
    }

    void Clear()
    {
        const std::scoped_lock lock(_mutex);
        _kept.clear();
        _recent.clear();
    }

private:
    std::mutex _mutex;
    QHash<QString, QImage> _kept;
    QCache<QString, QImage> _recent{48};
};

Masters& masters()
{
    static Masters kept;
    return kept;
}

QImage RenderEmoji(const QString& emoji, QSize size)
{
    QImage master = masters().Find(emoji);
    if (master.isNull()) {
        master = DrawEmoji(emoji);
        masters().Add(emoji, master, false);
    }
    return OnePiece::Scaled(master, size);
}

/// A drawing read once. Drawing it changes its styles' state as it goes, so one thread at a time draws it.
struct Drawing {
    std::mutex mutex;
    std::unique_ptr<QSvgRenderer> renderer;
};

/// The last drawings read, which the main thread and the workers share.
class Drawings {
public:
    std::shared_ptr<Drawing> Get(const QString& name)
    {
        {
            const std::scoped_lock lock(_mutex);
            if (auto* found = _read.object(name))
                return *found;
        }
        auto drawing = std::make_shared<Drawing>();
        drawing->renderer = std::make_unique<QSvgRenderer>(Resources::Path(FileOf(name)));
        // Read on a worker, it belongs to the main thread, which outlives the worker.
        if (auto* application = QCoreApplication::instance())
            drawing->renderer->moveToThread(application->thread());
        const std::scoped_lock lock(_mutex);
        if (auto* found = _read.object(name))
            return *found;
        _read.insert(name, new std::shared_ptr<Drawing>(drawing));
        return drawing;
    }

    void Clear()
    {
        const std::scoped_lock lock(_mutex);
        _read.clear();
    }

private:
    std::mutex _mutex;
    QCache<QString, std::shared_ptr<Drawing>> _read{48};
};

Drawings& drawings()
{
    static Drawings read;
    return read;
}

QImage RenderDrawing(QSvgRenderer& renderer, QSize size)
{
    QImage image = Blank(renderer.defaultSize().scaled(size, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage RenderDrawing(const QString& name, QSize size)
{
    const std::shared_ptr<Drawing> drawing = drawings().Get(name);
    // The main thread does not wait for a worker that a busy machine may leave without a core: it reads its own. Nor
    // does a drawing on a thread of Qt's pool, which before Qt 6.6 may be the main thread's own (`OnePiece::Run`).
    const auto* application = QCoreApplication::instance();
    const bool onMainThread = application && QThread::currentThread() == application->thread();
    std::unique_lock lock(drawing->mutex, std::defer_lock);
    if (!onMainThread && !QThreadPool::globalInstance()->contains(QThread::currentThread()))
        lock.lock();
    if (lock.owns_lock() || lock.try_lock())
        return RenderDrawing(*drawing->renderer, size);
    QSvgRenderer own(Resources::Path(FileOf(name)));
    return RenderDrawing(own, size);
}

void CollectEmoji(const Json& value, QSet<QString>& found)
{
    if (json::IsText(value)) {
        if (const QString text = json::AsText(value); IsEmoji(text) && text.size() <= 16)
            found.insert(text);
    } else if (json::IsArray(value)) {
        json::ForEachElement(value, [&](const Json& element) { CollectEmoji(element, found); });
    } else if (json::IsObject(value)) {
        json::ForEachMember(value, [&](const QString&, const Json& member) { CollectEmoji(member, found); });
    }
}

/// The emoji that the tables name, unpacked on a worker while the game starts.
std::unique_ptr<Worker> drawingMasters;

/// A picture at the size that a template will ask for it.
struct Wanted {
    QString name;
    QSize size;
    QString key;
};

QImage Draw(const QString& name, QSize size)
{
    return IsEmoji(name) ? RenderEmoji(name, size) : RenderDrawing(name, size);
}

/// What the workers draw first.
constexpr bool Recorded = false, Foreseen = true;

/// Lets the workers draw a quarter of the cores' worth at once, each picture in one piece (`OnePiece`), the pictures
/// that templates are about to ask for first.
class Turns {
public:
    void Run(const std::function<void()>& job, bool foreseen)
    {
        {
            std::unique_lock lock(_mutex);
            _foreseenWaiting += foreseen;
            _free.wait(lock, [&] { return _running < Most() && (foreseen || _foreseenWaiting == 0); });
            _foreseenWaiting -= foreseen;
            ++_running;
        }
        std::exception_ptr failure;
        try {
            OnePiece::Run(job);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::scoped_lock lock(_mutex);
            --_running;
        }
        _free.notify_all();
        if (failure)
            std::rethrow_exception(failure);
    }

    static int Most() { return std::max(1, QThread::idealThreadCount() / 4); }

private:
    std::mutex _mutex;
    std::condition_variable _free;
    int _running = 0;
    int _foreseenWaiting = 0;
};

Turns& turns()
{
    static Turns kept;
    return kept;
}

template <class Drawn>
QImage OnWorkers(const Drawn& draw, bool foreseen)
{
    QImage image;
    turns().Run([&] { image = draw(); }, foreseen);
    return image;
}

/// Draws pictures on threads of its own before a template asks for them, and keeps each until it is asked for: a
/// template's on one that the main thread may wait for, the record's on one that it never waits for. Under test the
/// next frame waits while there is something to draw, as it does for any worker; idle, it holds nothing up.
class Ahead {
public:
    ~Ahead() { Stop(); }

    void Ask(const Wanted& wanted)
    {
        const std::scoped_lock lock(_mutex);
        if (_drawn.contains(wanted.key) || _waiting.contains(wanted.key) || _drawing == wanted.key)
            return;
        // A worker that is drawing takes the next by itself.
        const bool idle = _soon.isEmpty() && _drawing.isEmpty();
        _soon.append(wanted);
        _waiting.insert(wanted.key);
        if (!_busy)
            _busy.emplace();
        if (!_thread.joinable())
            _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
        if (idle)
            _changed.notify_all();
    }

    /// Draws the record's pictures on a worker, newest first, leaving out what the main thread has asked for by
    /// then. On the real clock it yields to the game's own threads, which never wait for it.
    void DrawRecorded(QList<Wanted> recorded)
    {
        _recording.reset();
        if (recorded.isEmpty())
            return;
        _recording = std::make_unique<Worker>([this, recorded, yield = !Clock::IsVirtual()](std::stop_token stop) {
            if (yield)
                setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
            for (const Wanted& wanted : recorded) {
                if (stop.stop_requested())
                    return;
                {
                    const std::scoped_lock lock(_mutex);
                    if (_drawn.contains(wanted.key) || _asked.contains(wanted.key))
                        continue;
                }
                const QImage image = Pictures::Exists(wanted.name)
                                         ? OnWorkers([&] { return Draw(wanted.name, wanted.size); }, Recorded)
                                         : QImage();
                const std::scoped_lock lock(_mutex);
                if (!image.isNull() && !_asked.contains(wanted.key))
                    Keep(wanted.key, image, _recordedOrder);
            }
        });
    }

    /// What was drawn for `key`; empty when the caller is to draw it, and then it is not drawn here. A picture that
    /// the worker is still drawing is not waited for, as a busy machine may have left the worker without a core: the
    /// caller draws it too, the same picture, and the worker's goes.
    QImage Take(const QString& key)
    {
        const std::scoped_lock lock(_mutex);
        if (_asked.size() < 4096)
            _asked.insert(key);
        if (_drawing == key)
            _drawnHere = key;
        if (const auto found = _drawn.constFind(key); found != _drawn.cend()) {
            const QImage image = *found;
            _drawn.erase(found);
            if (!_soonOrder.removeOne(key))
                _recordedOrder.removeOne(key);
            _bytes -= image.sizeInBytes();
            return image;
        }
        if (_waiting.remove(key)) {
            _soon.removeIf([&](const Wanted& wanted) { return wanted.key == key; });
            Settle();
        }
        return {};
    }

    void Stop()
    {
        _recording.reset();
        if (_thread.joinable()) {
            _thread.request_stop();
            _thread.join();
        }
        const std::scoped_lock lock(_mutex);
        _thread = {};
        _soon.clear();
        _waiting.clear();
        _asked.clear();
        _drawn.clear();
        _soonOrder.clear();
        _recordedOrder.clear();
        _bytes = 0;
        _busy.reset();
    }

private:
    void Run(std::stop_token stop)
    {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [&] { return !_soon.isEmpty(); })) {
            const Wanted next = _soon.takeFirst();
            _waiting.remove(next.key);
            _drawing = next.key;
            lock.unlock();
            QImage image;
            Guard([&] {
                if (Pictures::Exists(next.name))
                    image = OnWorkers([&] { return Draw(next.name, next.size); }, Foreseen);
            });
            lock.lock();
            _drawing.clear();
            if (!image.isNull() && std::exchange(_drawnHere, QString()) != next.key)
                Keep(next.key, image, _soonOrder);
            Settle();
        }
    }

    /// Past the bound, a template's picture that it did not take within a frame or two goes first, for it never
    /// comes; then the record's, the oldest asked first.
    void Keep(const QString& key, const QImage& image, QStringList& order)
    {
        _drawn.insert(key, image);
        order.append(key);
        _bytes += image.sizeInBytes();
        while (_bytes > AheadBytes && _soonOrder.size() + _recordedOrder.size() > 1) {
            const bool stale = _soonOrder.size() > 1 || _recordedOrder.isEmpty();
            _bytes -= _drawn.take(stale ? _soonOrder.takeFirst() : _recordedOrder.takeLast()).sizeInBytes();
        }
    }

    /// Lets the frames go on once nothing is left to draw.
    void Settle()
    {
        if (_soon.isEmpty() && _drawing.isEmpty())
            _busy.reset();
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    QList<Wanted> _soon;
    QSet<QString> _waiting;
    /// What the template's worker is drawing, and that the main thread drew meanwhile.
    QString _drawing, _drawnHere;
    /// What the main thread has asked for, which the record's worker need not draw.
    QSet<QString> _asked;
    QHash<QString, QImage> _drawn;
    QStringList _soonOrder, _recordedOrder;
    qsizetype _bytes = 0;
    std::optional<Activity> _busy;
    std::jthread _thread;
    std::unique_ptr<Worker> _recording;
};

Ahead& ahead()
{
    static Ahead worker;
    return worker;
}

/// The pictures that the templates asked for, newest last, for the next start.
class Record {
public:
    static constexpr int Most = 1024;

    void Add(const QString& name, QSize size)
    {
        const QString key = KeyOf(name, size);
        if (!_asked.isEmpty() && _asked.constLast().key == key)
            return;
        _asked.removeIf([&](const Wanted& wanted) { return wanted.key == key; });
        _asked.append({name, size, key});
        if (_asked.size() > Most)
            _asked.removeFirst();
        _changed = true;
    }

    /// Newest first, as many as fit in what the pictures drawn ahead may take.
    void Save()
    {
        if (!_changed)
            return;
        _changed = false;
        QByteArray lines;
        qsizetype bytes = 0;
        for (auto wanted = _asked.crbegin(); wanted != _asked.crend(); ++wanted) {
            if ((bytes += qsizetype(wanted->size.width()) * wanted->size.height() * 4) > AheadBytes)
                break;
            lines += Format("{0} {1} {2}\n", wanted->size.width(), wanted->size.height(), wanted->name).toUtf8();
        }
        (void)Files::Write(Profile::Path(RecordFile), lines);
    }

    /// What the last runs saved, within the same bounds, whatever the file holds.
    static QList<Wanted> Read()
    {
        QList<Wanted> read;
        qsizetype bytes = 0;
        const QByteArray file = Files::Read(Profile::Path(RecordFile)).value_or(QByteArray());
        for (const QByteArray& line : file.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            const QSize size(fields.value(0).toInt(), fields.value(1).toInt());
            const QString name = QString::fromUtf8(line.mid(fields.value(0).size() + fields.value(1).size() + 2));
            if (fields.size() < 3 || size.width() < 1 || size.height() < 1 || size.width() > 4096 ||
                size.height() > 4096 || name.isEmpty() || read.size() >= Most ||
                (bytes += qsizetype(size.width()) * size.height() * 4) > AheadBytes)
                continue;
            read.append({name, size, KeyOf(name, size)});
        }
        return read;
    }

    void Clear()
    {
        _asked.clear();
        _changed = false;
    }

private:
    QList<Wanted> _asked;
    bool _changed = false;
};

Record& record()
{
    static Record asked;
    return asked;
}

/// The last pictures drawn, so that a picture shown in many places is drawn once. Qt's own cache would keep them
/// past the end of the program. A picture that grows or shrinks is drawn at every size it passes through, so the
/// bytes are bounded as well as the count.
class Recent {
public:
    static constexpr int Most = 96;
    static constexpr qsizetype MostBytes = qsizetype(8) << 20;

    QImage Find(const QString& key)
    {
        const qsizetype index = _keys.indexOf(key);
        if (index < 0)
            return {};
        _keys.move(index, _keys.size() - 1);
        return _images.value(key);
    }

    bool Contains(const QString& key) const { return _images.contains(key); }

    void Add(const QString& key, const QImage& image)
    {
        _keys.append(key);
        _images.insert(key, image);
        _bytes += image.sizeInBytes();
        while (_keys.size() > Most || (_bytes > MostBytes && _keys.size() > 1))
            _bytes -= _images.take(_keys.takeFirst()).sizeInBytes();
    }

    void Clear()
    {
        _keys.clear();
        _images.clear();
        _bytes = 0;
    }

    qsizetype Bytes() const { return _bytes; }

private:
    QStringList _keys;
    QHash<QString, QImage> _images;
    qsizetype _bytes = 0;
};

Recent& recent()
{
    static Recent pictures;
    return pictures;
}

QStringList drawnOnMainThread;

class Provider : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        const QString name = QUrl::fromPercentEncoding(id.toUtf8());
        const QSize fitted = Fitted(requested);
        const QString key = KeyOf(name, fitted);
        QImage image = recent().Find(key);
        if (image.isNull()) {
            image = ahead().Take(key);
            if (image.isNull()) {
                image = Pictures::Render(name, fitted);
                if (drawnOnMainThread.size() < 4096)
                    drawnOnMainThread.append(key);
            }
            recent().Add(key, image);
        }
        record().Add(name, fitted);
        *size = image.size();
        return image;
    }
};

} // namespace

bool Pictures::Exists(const QString& name)
{
    // Asked on every showing, and a font's metrics cost more than drawing a small picture from what is kept.
    static std::mutex mutex;
    static QHash<QString, bool> known;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = known.constFind(name); found != known.cend())
            return *found;
    }
    const bool exists = IsEmoji(name) ? QFontMetricsF(EmojiFont()).inFontUcs4(name.toUcs4().first())
                                      : !name.contains("..") && Resources::Exists(FileOf(name));
    const std::scoped_lock lock(mutex);
    if (known.size() < 4096)
        known.insert(name, exists);
    return exists;
}

QImage Pictures::Render(const QString& name, QSize size)
{
    if (!Exists(name)) {
        Faults::Report("Missing picture \"" + name + '"');
        return Blank({1, 1});
    }
    QImage image;
    OnePiece::Run([&] { image = Draw(name, size); });
    return image;
}

void Pictures::AsWorker(const std::function<void()>& job)
{
    turns().Run(job, false);
}

int Pictures::Workers()
{
    return Turns::Most();
}

qsizetype Pictures::RecentBytes()
{
    return recent().Bytes();
}

QStringList Pictures::DrawnOnMainThread()
{
    return drawnOnMainThread;
}

void Pictures::DrawAhead(const QStringList& tables)
{
    Fonts::Load();
    drawingMasters.reset();
    drawingMasters = std::make_unique<Worker>([tables](std::stop_token stop) {
        QSet<QString> emoji;
        for (const QString& table : tables)
            CollectEmoji(*JsonValue::Parse(Resources::Read("content/" + table + ".json")), emoji);
        for (const QString& name : std::as_const(emoji)) {
            if (stop.stop_requested())
                return;
            if (Pictures::Exists(name) && masters().Find(name).isNull())
                masters().Add(name, OnWorkers([&] { return DrawEmoji(name); }, Recorded), true);
        }
    });
    ahead().DrawRecorded(Record::Read());
}

void Pictures::Foresee(const QString& name, QSize size)
{
    if (name.isEmpty() || size.isEmpty())
        return;
    // The worker passes over a missing picture, which the template's ask reports.
    Fonts::Load();
    const QString key = KeyOf(name, Fitted(size));
    if (!recent().Contains(key))
        ahead().Ask({name, Fitted(size), key});
}

void Pictures::ForgetRecent()
{
    record().Save();
    record().Clear();
    drawingMasters.reset();
    ahead().Stop();
    recent().Clear();
    masters().Clear();
    drawings().Clear();
    drawnOnMainThread.clear();
}

void Pictures::Install(QQmlEngine& engine)
{
    engine.addImageProvider("picture", new Provider);
    // A player's phone may end a paused game without a word.
    static bool listening = false;
    if (!std::exchange(listening, true))
        Application::OnPause().Subscribe(Owner::Process(), [](bool paused) {
            if (paused)
                record().Save();
        });
}
