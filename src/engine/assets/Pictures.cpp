#include "engine/assets/Pictures.h"

#include "engine/assets/Fonts.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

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

QImage RenderEmoji(const QString& emoji, QSize size)
{
    QImage image = Blank({136, 136});
    QPainter painter(&image);
    painter.setFont(EmojiFont());
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    painter.end();
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage RenderDrawing(const QString& name, QSize size)
{
    QSvgRenderer drawing(Resources::Path(FileOf(name)));
    QImage image = Blank(drawing.defaultSize().scaled(size, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QPainter painter(&image);
    drawing.render(&painter);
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

void Pictures::ForgetRecent()
{
    recent().Clear();
}

void Pictures::Install(QQmlEngine& engine)
{
    engine.addImageProvider("picture", new Provider);
}
