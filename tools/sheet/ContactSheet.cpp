/*
 * Loads the screenshots first and then sizes the sheet by those that could be read, so an
 * unreadable file leaves no hole in the grid or the numbering. Cells are filled row by row, left
 * to right, and the finished picture is saved in one go.
 */
#include "ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace ContactSheet {

bool Draw(const QList<SheetShot>& shots, const QString& title, const QString& file, int columns)
{
    QList<std::pair<QString, QImage>> pictures;
    for (const SheetShot& shot : shots)
        if (QImage image(shot.file); !image.isNull())
            pictures.append({shot.name, image});
    // Also keeps a column count of zero away from the divisions below.
    if (pictures.isEmpty() || columns < 1)
        return false;

    // Every thumbnail keeps the window's shape, so the two window sizes read side by side.
    constexpr int Width = 250, Gap = 16, Caption = 44, Heading = 70;
    const QSize window = pictures.first().second.size();
    // The first picture sets the cell height for all: 750 by 1334 gives 1334 * 250 / 750 = 444.
    const int height = window.height() * Width / std::max(1, window.width());
    // Rounds up, so a part-filled last row gets its space: 13 pictures in 6 columns make 18 / 6 =
    // 3 rows.
    const int rows = int((pictures.size() + columns - 1) / columns);
    QImage sheet(Gap + columns * (Width + Gap), Heading + rows * (height + Caption + Gap), QImage::Format_RGB32);
    sheet.fill(QColor(34, 36, 44));

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont heading = painter.font();
    heading.setPixelSize(30);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(Qt::white);
    painter.drawText(QRect(Gap, 0, sheet.width() - 2 * Gap, Heading), Qt::AlignVCenter | Qt::AlignLeft, title);

    QFont caption = painter.font();
    caption.setPixelSize(17);
    caption.setBold(false);
    painter.setFont(caption);
    const QFontMetrics metrics(caption);
    for (qsizetype index = 0; index < pictures.size(); ++index) {
        const int x = Gap + int(index % columns) * (Width + Gap);
        const int y = Heading + int(index / columns) * (height + Caption + Gap);
        const QRect frame(x, y, Width, height);
        painter.drawImage(frame, pictures[index].second);
        painter.setPen(QColor(90, 94, 110));
        // A one-pixel outline reaches one pixel past its rectangle's size, hence the -1 to stay on
        // the thumbnail.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(QColor(230, 232, 240));
        // The number stands in front, so shortening a long name at its right end leaves it
        // readable.
        const QString name =
            metrics.elidedText(QString("%1. %2").arg(index + 1).arg(pictures[index].first), Qt::ElideRight, Width);
        painter.drawText(QRect(x, y + height + 4, Width, Caption - 4), Qt::AlignTop | Qt::AlignHCenter, name);
    }
    painter.end();
    return sheet.save(file);
}

} // namespace ContactSheet
