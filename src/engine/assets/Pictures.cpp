#include "engine/assets/Pictures.h"

#include "engine/assets/Fonts.h"
#include "engine/core/Files.h"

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

class Provider : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override
    {
        const QImage image =
            Pictures::Render(QUrl::fromPercentEncoding(id.toUtf8()), requested.isEmpty() ? QSize(128, 128) : requested);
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

void Pictures::Install(QQmlEngine& engine)
{
    engine.addImageProvider("picture", new Provider);
}
