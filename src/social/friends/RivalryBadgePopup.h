#pragma once

#include "playerstate/stats/RivalryBadges.h"
#include "shell/popups/PopUp.h"

#include <QPointer>
#include <QQuickItem>

/// A rivalry badge that rose to a new level in a match: its large picture, the level, the opponent and a fanfare that
/// grows with the level.
class RivalryBadgePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* badgeName MEMBER _badgeName REQUIRED)
    Q_PROPERTY(QQuickItem* badgeLevel MEMBER _badgeLevel REQUIRED)
    Q_PROPERTY(QQuickItem* badgeOpponent MEMBER _badgeOpponent REQUIRED)
    /// A Picture: its `name` is set.
    Q_PROPERTY(QQuickItem* badgeImage MEMBER _badgeImage REQUIRED)

public:
    /// The sound tag of the fanfare for a badge level: levels 1 and below play the first, 6 and above the last.
    static QString MusicTag(int level);

    void Initialize(const RivalryBadgeInfo& badgeInfo, const QString& opponentName);
    Q_INVOKABLE void DismissButtonClicked() { StartRoutine(DismissPopupSequence()); }
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }
    const RivalryBadgeInfo& BadgeInfo() const { return _badgeInfo; }

    /// Makes the popup and shows or queues it.
    static void Show(const RivalryBadgeInfo& badgeInfo, const QString& opponentName);

protected:
    void OnCreate() override;

private:
    Routine RivalrySequence();
    Routine DismissPopupSequence();

    QPointer<QQuickItem> _badgeName;
    QPointer<QQuickItem> _badgeLevel;
    QPointer<QQuickItem> _badgeOpponent;
    QPointer<QQuickItem> _badgeImage;
    /// The template's clips "Appear" and "Disappear".
    Clip _appearAnim;
    Clip _disappearAnim;
    RivalryBadgeInfo _badgeInfo;
    bool _dismissing = false;
};
