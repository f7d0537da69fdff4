#include "app/Launch.h"

#include "engine/assets/Fonts.h"
#include "engine/assets/Pictures.h"

#include <QFont>
#include <QPainter>

bool Launch::PrintsOnly(const QStringList& arguments)
{
    return arguments.contains("--help") || arguments.contains("-h") || arguments.contains("--help-all") ||
           arguments.contains("--version") || arguments.contains("-v");
}

QString Launch::WhyNoWindow()
{
    // A platform named by hand (offscreen, a VNC server) is the user's choice; else X or Wayland must be there.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return "the game needs a display, and there is none here (DISPLAY and WAYLAND_DISPLAY are empty); "
           "build/bin/lettaro-drive plays it without one";
}

QIcon Launch::Icon()
{
    Fonts::Load();
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        QImage image = Pictures::Render("tiles/classic", {side, side});
        if (image.isNull())
            return {};
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font("Quicksand");
        font.setBold(true);
        font.setPixelSize(side * 6 / 10);
        painter.setFont(font);
        painter.setPen(QColor("#3A2E1E")); // the tiles' ink
        painter.drawText(image.rect(), Qt::AlignCenter, "L");
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
