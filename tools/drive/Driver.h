#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class DateTime;

class QQuickItem;

/// Runs the tools offscreen on the virtual clock, from the time that `--now ISO` gives on the command line or else
/// from `otherwise`. Call it first, before the application is made.
void PrepareOffscreen(int argc, char** argv, const DateTime& otherwise);

/// Plays the game the way a player would, by real pointer and key events on the game's window, and tells what is on
/// the screen. Every answer is one line of JSON with "ok". Needs a running game: Game::Start on a virtual clock.
class Driver {
public:
    /// Runs one command, such as `tap play` or `wait 2`, and gives its answer.
    QByteArray Run(const QString& command);
    /// False once a command has failed or a fault has been seen.
    bool IsSound() const;

    // The commands, for tests that drive the game from C++.
    QByteArray Look() const;
    bool Tap(const QString& target);
    bool TapAt(QPointF stagePoint);
    /// The two halves of a tap, for a test that looks at what a held press shows.
    void Press(QPointF stagePoint);
    void Release(QPointF stagePoint);
    void Drag(QPointF from, QPointF to);
    void Type(const QString& text);
    void Back();
    void Wait(double seconds);
    bool Until(const QString& target, double seconds);
    /// Taps each target in turn, once the one before has brought it up within `seconds`; false at the first that
    /// does not come or take the tap.
    bool TapInTurn(const QStringList& targets, double seconds = 10);
    bool Shot(const QString& file) const;
    /// Gives the window that many pixels, as a player who drags its edge does.
    bool Resize(QSize size);
    /// Plays the word from the hand into a row of the local card (the first free one when `row` is below 0) by taps
    /// on its tiles and on the row's points block. Empty, or what went wrong.
    QString PlayWord(const QString& word, int row = -1);
    /// Puts the word from the hand on the rack by taps on its tiles, without playing it. Empty, or what went wrong.
    QString Spell(const QString& word);
    /// Taps the points block of a row of the local card, counted from 0.
    bool TapRowPoints(int row);
    /// Plays `rounds` rounds (all that are left when below 0): each time the best word the game's own word search
    /// finds in the hand, or a swap when nothing fits. With `allRows` the player goes for the all-rows bonus while it
    /// can: only words that fill their rows, and a free swap when none does. Gives the rounds played, or an error.
    QString Autoplay(int rounds, int& played, bool allRows = false);
    /// Closes the popups and guidance over the match, as a player would: by their buttons, else the back key.
    void CloseWhatCovers();

    /// What can be tapped, as `look` lists it: each pointer area's name and its rectangle on the stage, laid out as
    /// the next drawn frame shows it.
    QList<std::pair<QString, QRectF>> Tappables() const;

    /// The tappable of that objectName, or whatever shows that text, if it is on screen. Null when none is.
    QQuickItem* Find(const QString& target) const;

private:
    bool _failed = false;
};

/// The buttons that take a reward or move a popup on, in the order a player prefers them.
extern const QStringList RewardButtons;

/// Splits a command line into words; "a quoted text" is one word.
QStringList SplitCommand(const QString& line);
