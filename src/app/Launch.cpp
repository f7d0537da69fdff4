/*
 * Takes the program from its bare arguments to an open Qt application, and draws the window icon.
 * While Qt opens the platform, a temporary message handler keeps what it says in a static list; a
 * fatal message ends the process with one line about the display, and otherwise the list is
 * replayed through the handler that was there before. The icon needs the application, so it comes
 * last.
 */
#include "app/Launch.h"

#include "engine/assets/Fonts.h"
#include "engine/assets/Pictures.h"

#include <QFont>
#include <QList>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

/// What Qt said while the application opened, held back until it is known whether the display opened.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

// Follows the same order as WhyNoWindow, a platform named by hand first. With only DISPLAY=:0 set
// it gives ":0 (DISPLAY)".
QString DisplayNamed()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return "of the platform " + qEnvironmentVariable("QT_QPA_PLATFORM") + " (QT_QPA_PLATFORM)";
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return qEnvironmentVariable("DISPLAY") + " (DISPLAY)";
    return qEnvironmentVariable("WAYLAND_DISPLAY") + " (WAYLAND_DISPLAY)";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.category, text});
        return;
    }
    std::fprintf(stderr,
                 "lettaro: the display %s cannot be opened: check that it is running and that this user may use it; "
                 "build/bin/lettaro-drive plays the game without one\n",
                 qUtf8Printable(DisplayNamed()));
    // _Exit runs no destructors or exit handlers and need not flush streams, so the line is
    // flushed by hand.
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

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

std::unique_ptr<QGuiApplication> Launch::OpenApplication(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // Replayed after the old handler is back, since HoldMessage would only put the messages on the
    // list again. File, line and function were not kept, so the context carries just the category.
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}

QIcon Launch::Icon()
{
    Fonts::Load();
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        // One missing size gives up the whole icon, including the sizes already added.
        QImage image = Pictures::Render("tiles/classic", {side, side});
        if (image.isNull())
            return {};
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font("Quicksand");
        font.setBold(true);
        // Integer arithmetic: side 16 gives a letter of 9 pixels, side 256 one of 153.
        font.setPixelSize(side * 6 / 10);
        painter.setFont(font);
        painter.setPen(QColor("#3A2E1E")); // the tiles' ink
        painter.drawText(image.rect(), Qt::AlignCenter, "L");
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
