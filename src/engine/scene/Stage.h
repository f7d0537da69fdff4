#pragma once

#include <QQuickItem>

class QQuickWindow;

/// From the bottom up. All but Scene survive a scene load.
enum class Layer {
    Managers, ///< things with nothing to show
    Scene,
    Popups,
    Effects, ///< what flies over the screens, and over a popup only to its own counters
    Blockers,
    Guidance, ///< dim, highlight, bubbles, arrow and hand
    Skip,
    Overlay, ///< the spinner, scene covers, full-screen centres
    Alerts,  ///< what must be read in front of whatever shows, such as the offline message
    System,  ///< stand-ins for the phone's own sheets
};

/// The portrait area that the game is drawn in. It works without a window, for tests.
namespace Stage {

constexpr double Width = 750;
constexpr double MinHeight = 1334;
constexpr double MaxHeight = 1692;

QQuickItem* Root();
/// An item that fills the stage.
QQuickItem* At(Layer layer);
double Height();

/// Shows the stage, scaled to fit, in a window of that many pixels. Escape is the back key.
void Open(QSize size);
/// Null until Open.
QQuickWindow* Window();
/// Lays out now what asked to be laid out before the window next draws: columns, rows, lists and layouts.
void LayOut();
/// How LayOut finds what asked: ByWindow reads the window's own list, which reaches inside Qt and is there only on
/// the versions of Qt that the game is built and tested against (CanPolishByWindow); ByWalk, which serves on any,
/// asks every item.
enum class Polish { ByWindow, ByWalk };
bool CanPolishByWindow();
/// ByWindow where it can; for the tests, which show both.
void SetPolish(Polish way);
/// Destroys every layer's contents, scene first and managers last, and the window.
void Close();

} // namespace Stage
