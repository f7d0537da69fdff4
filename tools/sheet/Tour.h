#pragma once

#include "sheet/ContactSheet.h"

#include "drive/Driver.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/// Plays the game through the driver as a player would, from the terms on a new profile, to every screen, popup and
/// slide it can reach by taps, and takes a shot of each. Past the new player's road it makes the player advanced
/// (levels, gems, dust, tickets and every tile, granted as the game grants them) for what needs one. Needs a running
/// game on a new profile (Game::Start on a virtual clock).
class Tour {
public:
    /// `most` stops the tour after that many shots; 0 takes every screen.
    Tour(QString folder, int most = 0);

    /// Goes everywhere it can; false when the game reported a fault or could not be played on.
    bool Play();

    const QList<SheetShot>& shots() const { return _shots; }
    /// What it meant to reach and could not, each with why.
    const QStringList& missed() const { return _missed; }

private:
    bool Enough() const { return _most > 0 && _shots.size() >= _most; }
    /// Lets what comes in settle and takes a shot under that name; a name already taken is not taken again.
    void Shoot(const QString& name, double settle = 1.5);
    void Miss(const QString& name, const QString& why);
    /// Taps the first of the names that shows; false when none does.
    bool TapAny(const QStringList& names);
    /// Closes every popup in front, by its buttons as a player would, after a shot of each kind met first.
    void ClearPopups(const QString& where);
    /// Back to home with nothing in front.
    void Home();

    /// Plays the rest of the match on screen and shoots its result as it comes and once counted.
    void FinishAndShootTheResult(const QString& name);
    void SkipARound();
    /// Taps a button of the match and shoots what it opens over the match, then closes it as a player would.
    void ShootWhatOpens(const QString& button, const QString& name);
    /// Enters the event whose slide is open and plays its match to the result.
    void PlayToTheResult(const QString& what);
    /// Whether the open slide offers a match to enter now, looking down the slide when its foot holds the button.
    bool CanEnter();

    void TheRoad();
    void ShootTheGuidance(const QString& stop);
    void HomeAndItsTabs();
    void TheHeader();
    void ALongName();
    void ALockedTile();
    void AMatch();
    void AnAdvancedPlayer();
    void TheEvents();
    void TheDailyChallenge();

    QString _folder;
    int _most;
    Driver _driver;
    QList<SheetShot> _shots;
    QSet<QString> _taken;
    QStringList _missed;
    /// The hint on screen, the step of it that is shown, and whether its spotlight was up at the last look.
    QString _hint;
    int _hintStep = 0;
    bool _hintLit = false;
};
