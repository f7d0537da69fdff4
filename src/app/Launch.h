#pragma once

#include <QIcon>
#include <QStringList>

/// What the game settles before its window opens.
namespace Launch {

/// Whether the arguments ask only for words on the terminal (--help, --version), which need no display.
bool PrintsOnly(const QStringList& arguments);

/// Empty where a window can open, else the one line that says why it cannot.
QString WhyNoWindow();

/// The window's icon: the game's own letter tile with an L on it. Needs the application.
QIcon Icon();

} // namespace Launch
