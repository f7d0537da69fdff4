#pragma once

#include "events/showdown/LadderSlideBase.h"

class QQmlComponent;
class ShowdownEventConfiguration;
class ShowdownRoundCard;

/// A showdown or Blitz event: a ladder of rounds against the computer, one card a round, climbed one match at a
/// time with a wait between matches that gems can skip. It is built from the stored progress each time it opens,
/// and plays the change that the last match made.
class ShowdownEventSlide : public LadderSlideBase {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* showdownRoundPrefab MEMBER _showdownRoundPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* showdownRoundHolder MEMBER _showdownRoundHolder REQUIRED)
    Q_PROPERTY(QQuickItem* showdownScrollRect MEMBER _showdownScrollRect REQUIRED)

public:
    void Init(const QString& fromLocation);
    std::shared_ptr<ShowdownEventConfiguration> EventConfig() const { return _eventConfig; }
    /// Last round first.
    QList<ShowdownRoundCard*> Cards() const;

protected:
    int CurrentRoundNumber() const override;
    void OnLadderCompleted() override;

private:
    void SetupShowdown();

    QPointer<QQmlComponent> _showdownRoundPrefab;
    QPointer<QQuickItem> _showdownRoundHolder;
    QPointer<QQuickItem> _showdownScrollRect;
    std::shared_ptr<ShowdownEventConfiguration> _eventConfig;
};
