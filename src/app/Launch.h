#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QStringList>

#include <memory>

/// What the game settles before its window opens.
namespace Launch {

/// Whether the arguments ask only for words on the terminal (--help, --version), which need no display.
bool PrintsOnly(const QStringList& arguments);

/// Empty where a window can open, else the one line that says why it cannot.
QString WhyNoWindow();

/// Opens the application. Where the platform cannot open its display (a DISPLAY that no server answers, a
/// WAYLAND_DISPLAY that is gone), Qt would abort with advice to reinstall; this says so in one line and exits 1.
/// What Qt says while it opens goes to the log as usual when the display opens.
std::unique_ptr<QGuiApplication> OpenApplication(int& argc, char** argv);

/// The window's icon: the game's own letter tile with an L on it. Needs the application.
QIcon Icon();

} // namespace Launch
