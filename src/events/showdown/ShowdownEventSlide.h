#pragma once

#include "shell/slides/SlideBase.h"

#include <QColor>
#include <QPointF>

#include <memory>

class QQmlComponent;
class ShowdownEventConfiguration;
class ShowdownRoundCard;

/// A showdown or Blitz event: a ladder of rounds against the computer, one card a round, climbed one match at a
/// time with a wait between matches that gems can skip. It is built from the stored progress each time it opens,
/// and plays the change that the last match made.
class ShowdownEventSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText REQUIRED)
    Q_PROPERTY(QQmlComponent* showdownRoundPrefab MEMBER _showdownRoundPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* showdownRoundHolder MEMBER _showdownRoundHolder REQUIRED)
    Q_PROPERTY(QQuickItem* showdownScrollRect MEMBER _showdownScrollRect REQUIRED)
    Q_PROPERTY(float waitForFirstAnim MEMBER _waitForFirstAnim)
    Q_PROPERTY(QString timeCountdownLoopClip MEMBER _timeCountdownLoopClip)
    Q_PROPERTY(QString timeCountdownFlashClip MEMBER _timeCountdownFlashClip)
    Q_PROPERTY(QQuickItem* newBanner MEMBER _newBanner)
    Q_PROPERTY(QColor itemLockedColour MEMBER _itemLockedColour)

public:
    /// Opens the slide for the current event, a showdown or a Blitz.
    static void ShowShowdown(const QString& fromLocation);
    static void ShowBlitz(const QString& fromLocation);

    void Init(const QString& fromLocation);
    std::shared_ptr<ShowdownEventConfiguration> EventConfig() const { return _eventConfig; }
    const QList<QPointer<ShowdownRoundCard>>& Cards() const { return _spawnedShowdownCards; }

    /// Where the scroll view's content must go to show the item; true when that is more than the item's height
    /// away from where it is.
    static bool GetSnapToPositionToBringChildIntoView(QQuickItem* scrollRect, QQuickItem* item,
                                                      QPointF& snapToPosition);

private:
    void ConfigureSlide();
    void SetupShowdown();
    void SetTimeTillStartOrRemainingText();
    Routine CountdownTime();
    Routine StartAnims(bool playBothAnims);
    ShowdownRoundCard* CardOfRound(int round) const;

    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _timeRemainingText;
    QPointer<QQmlComponent> _showdownRoundPrefab;
    QPointer<QQuickItem> _showdownRoundHolder;
    QPointer<QQuickItem> _showdownScrollRect;
    float _waitForFirstAnim = 0.5f;
    QString _timeCountdownLoopClip = "TimerLoop";
    QString _timeCountdownFlashClip = "TimerFlash";
    QString _currentClip;
    QPointer<QQuickItem> _newBanner;
    QColor _itemLockedColour = QColor(120, 110, 170);
    std::shared_ptr<ShowdownEventConfiguration> _eventConfig;
    /// Last round first.
    QList<QPointer<ShowdownRoundCard>> _spawnedShowdownCards;
};
