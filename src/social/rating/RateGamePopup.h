#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "shell/popups/PopUp.h"

#include <QPointer>

/// One star of the rate prompt.
class RateGameStar : public Node {
    Q_OBJECT
    Q_PROPERTY(int starRatingInt MEMBER _starRatingInt NOTIFY starRatingIntChanged REQUIRED)
    Q_PROPERTY(bool activated READ Activated NOTIFY activatedChanged)

public:
    Event<bool, int> OnStateChange;

    Q_INVOKABLE void SwitchState();
    void SetActive() { SetState(true); }
    void SetInactive() { SetState(false); }
    bool Activated() const { return _activated; }
    int StarRatingInt() const { return _starRatingInt; }

signals:
    void activatedChanged();
    void starRatingIntChanged();

private:
    void SetState(bool activated);

    int _starRatingInt = 0;
    bool _activated = false;
};

/// Five stars: a good rating leads to the store page, a low one to a mail to support.
class RateGamePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QList<QQuickItem*> rateGameStars MEMBER _rateGameStarItems REQUIRED)
    Q_PROPERTY(QQuickItem* rateGameButton MEMBER _rateGameButton REQUIRED)

public:
    /// Where a good rating leads. The game is in no store, so it is a page that ships with the game and says so.
    static inline const QString _androidStoreLink = "page:rating";
    static inline const QString _iosStoreLink = "6471620531";
    /// Where a low rating is sent when the centre's address is not a valid one: the support page that ships with the
    /// game.
    static inline const QString DefaultSupportAddress = "page:support";

    Q_INVOKABLE void RateGame();
    Q_INVOKABLE void MaybeLater();
    void EscapeClicked() override { MaybeLater(); }
    int CurrentRating() const { return _currentRating; }
    QList<RateGameStar*> Stars() const;

    /// Where a low rating is sent: the centre's support page when its address is one of ours (the game's pages open in
    /// the game), else the support mail as a "mailto:" link.
    static QString SupportMailLink();

protected:
    void OnCreate() override;

private:
    void OnRatingChange(bool activated, int rating);
    void CountAnswer();

    QList<QQuickItem*> _rateGameStarItems;
    QPointer<QQuickItem> _rateGameButton;
    int _currentRating = 0;
};
