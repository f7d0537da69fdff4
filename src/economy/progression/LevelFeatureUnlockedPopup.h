/*
 * Declares a paged popup whose templates, one for each kind of unlock, come from QML.
 * InitializeUnlockedFeatures fills the pages and has to run before LoadSlide or GoToEvent can find
 * an event.
 */
#pragma once

#include "shell/popups/generic/PaginatedSlidesPopup.h"

class EventConfigurationBase;
class QQmlComponent;

namespace Economy {

/// Pages that announce the events and the chat a new level has opened, with a button to the event.
class LevelFeatureUnlockedPopup : public PaginatedSlidesPopup {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* journeysUnlockedSlide MEMBER _journeysUnlockedSlide REQUIRED)
    Q_PROPERTY(QQmlComponent* totaliserUnlockedSlide MEMBER _totaliserUnlockedSlide REQUIRED)
    Q_PROPERTY(QQmlComponent* highScoreUnlockedSlide MEMBER _highScoreUnlockedSlide REQUIRED)
    Q_PROPERTY(QQmlComponent* showdownUnlockedSlide MEMBER _showdownUnlockedSlide REQUIRED)
    Q_PROPERTY(QQmlComponent* chatUnlockedSlide MEMBER _chatUnlockedSlide REQUIRED)
    Q_PROPERTY(QQuickItem* goToEventButton MEMBER _goToEventButton REQUIRED)
    Q_PROPERTY(QQuickItem* slidesSpawnRoot MEMBER _slidesSpawnRoot REQUIRED)

public:
    // An empty event list with chatUnlock false dismisses the popup.
    void InitializeUnlockedFeatures(const QList<std::shared_ptr<EventConfigurationBase>>& eventUnlocks,
                                    bool chatUnlock);
    void LoadSlide(int index) override;
    // Invokable so that a QML button can call it; it acts on the page now shown.
    Q_INVOKABLE void GoToEvent();
    void TestEnableChat();

    // Null for a page out of range and for the chat page, so callers must test the result.
    std::shared_ptr<EventConfigurationBase> EventOf(int page) const;

private:
    // The templates are REQUIRED properties, so QML cannot create the popup until each is set.
    QPointer<QQmlComponent> _journeysUnlockedSlide;
    QPointer<QQmlComponent> _totaliserUnlockedSlide;
    QPointer<QQmlComponent> _highScoreUnlockedSlide;
    QPointer<QQmlComponent> _showdownUnlockedSlide;
    QPointer<QQmlComponent> _chatUnlockedSlide;
    QPointer<QQuickItem> _goToEventButton;
    QPointer<QQuickItem> _slidesSpawnRoot;
    QPointer<QQuickItem> _descriptionLabel;
    QList<std::shared_ptr<EventConfigurationBase>> _events;
};

} // namespace Economy
