#include "server/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace Pictures {

std::optional<QByteArray> Reencode(const QByteArray& upload)
{
    if (upload.size() > LargestUpload)
        return std::nullopt;
    QBuffer source;
    source.setData(upload);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return std::nullopt;
    // The size comes from the header; nothing larger than the bound is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > LargestSide || size.height() > LargestSide)
        return std::nullopt;
    reader.setAllocationLimit(16);
    QImage image = reader.read();
    if (image.isNull() || image.size() != size)
        return std::nullopt;

    // What shows through a transparent picture is white, as a JPEG has no transparency.
    QImage square(Side, Side, QImage::Format_RGB32);
    square.fill(Qt::white);
    const QImage scaled = image.scaled(Side, Side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage(QPoint((Side - scaled.width()) / 2, (Side - scaled.height()) / 2), scaled);
    painter.end();

    QByteArray encoded;
    QBuffer target(&encoded);
    target.open(QIODevice::WriteOnly);
    if (!square.save(&target, "JPEG", 85))
        return std::nullopt;
    return encoded;
}

} // namespace Pictures
