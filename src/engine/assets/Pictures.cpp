#include "engine/assets/Pictures.h"

#include "engine/assets/Fonts.h"
#include "engine/core/Activity.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRawFont>
#include <QSet>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QtMath>

#include <mutex>

namespace {

QString FileOf(const QString& name)
{
    return "content/pictures/" + name + ".svg";
}

bool IsEmoji(const QString& name)
{
    return !name.isEmpty() && name[0].unicode() > 0x7F;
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

/// Drawing an emoji unpacks its bitmap from the font, which costs many times more than scaling it, and a picture
/// is often shown at several sizes: the last emoji drawn are kept at the font's size, and the last drawings read.
QCache<QString, QImage>& emojiMasters()
{
    static QCache<QString, QImage> masters(48);
    return masters;
}

QCache<QString, QSvgRenderer>& drawings()
{
    static QCache<QString, QSvgRenderer> read(48);
    return read;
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

/// The emoji drawn ahead on a worker; the main thread reads them once it has ended.
struct DrawnAhead {
    std::mutex mutex;
    QHash<QString, QImage> masters;
};
std::shared_ptr<DrawnAhead> drawnAhead;
std::unique_ptr<Worker> drawingAhead;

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

QImage RenderEmoji(const QString& emoji, QSize size)
{
    QImage* master = emojiMasters().object(emoji);
    if (!master && drawnAhead) {
        const std::scoped_lock lock(drawnAhead->mutex);
        if (const auto found = drawnAhead->masters.constFind(emoji); found != drawnAhead->masters.cend())
            return found->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (!master) {
        master = new QImage(DrawEmoji(emoji));
        emojiMasters().insert(emoji, master);
    }
    return master->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage RenderDrawing(const QString& name, QSize size)
{
    QSvgRenderer* drawing = drawings().object(name);
    if (!drawing) {
        drawing = new QSvgRenderer(Resources::Path(FileOf(name)));
        drawings().insert(name, drawing);
    }
    QImage image = Blank(drawing->defaultSize().scaled(size, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QPainter painter(&image);
    drawing->render(&painter);
    return image;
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

class Provider : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        const QSize fitted = requested.isEmpty() ? QSize(128, 128) : requested;
        const QString key = Format("{0} {1}x{2}", id, fitted.width(), fitted.height());
        QImage image = recent().Find(key);
        if (image.isNull()) {
            image = Pictures::Render(QUrl::fromPercentEncoding(id.toUtf8()), fitted);
            recent().Add(key, image);
        }
        *size = image.size();
        return image;
    }
};

} // namespace

bool Pictures::Exists(const QString& name)
{
    if (IsEmoji(name))
        return QFontMetricsF(EmojiFont()).inFontUcs4(name.toUcs4().first());
    return !name.contains("..") && Resources::Exists(FileOf(name));
}

QImage Pictures::Render(const QString& name, QSize size)
{
    if (!Exists(name)) {
        Faults::Report("Missing picture \"" + name + '"');
        return Blank({1, 1});
    }
    return IsEmoji(name) ? RenderEmoji(name, size) : RenderDrawing(name, size);
}

qsizetype Pictures::RecentBytes()
{
    return recent().Bytes();
}

void Pictures::DrawAhead(const QStringList& tables)
{
    Fonts::Load();
    drawingAhead.reset();
    drawnAhead = std::make_shared<DrawnAhead>();
    drawingAhead = std::make_unique<Worker>([tables, into = drawnAhead](std::stop_token stop) {
        QSet<QString> emoji;
        for (const QString& table : tables)
            CollectEmoji(*JsonValue::Parse(Resources::Read("content/" + table + ".json")), emoji);
        for (const QString& name : std::as_const(emoji)) {
            if (stop.stop_requested())
                return;
            if (!Pictures::Exists(name))
                continue;
            const QImage master = DrawEmoji(name);
            const std::scoped_lock lock(into->mutex);
            into->masters.insert(name, master);
        }
    });
}

void Pictures::ForgetRecent()
{
    drawingAhead.reset();
    drawnAhead.reset();
    recent().Clear();
    emojiMasters().clear();
    drawings().clear();
}

void Pictures::Install(QQmlEngine& engine)
{
    engine.addImageProvider("picture", new Provider);
}
