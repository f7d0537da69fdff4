#pragma once

#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "multiplayer/adapter/MvEventBackend.h"
#include "shell/home/views/View.h"

#include <QHash>
#include <QQmlComponent>

#include <memory>

class BaseBanner;
class EventCard;
struct SettingsData;

/// The home page's carousel: a banner for each live event that may show at home, and the special banners, all in
/// the order of the served "CarouselBannerOrder". A refresh keeps the banners that stay, found by their tags.
class HomePageEventView : public Node {
    Q_OBJECT
    Q_PROPERTY(ScrollSnapNew* scrollSnapNew MEMBER _scrollSnapNew REQUIRED)
    /// Where banners are made; the carousel's own content when none is given.
    Q_PROPERTY(QQuickItem* contentHolder MEMBER _contentHolder)
    Q_PROPERTY(QQuickItem* loadingCoverObj MEMBER _loadingCoverObj REQUIRED)
    /// The folder of the banner templates, put in front of each banner's template name.
    Q_PROPERTY(QString bannerFolder MEMBER _bannerFolder)

public:
    bool AllSourcesReady() const;
    void Init(const std::shared_ptr<SettingsData>& settingsData);
    void DoRefresh() { Init(nullptr); }
    void OnEventComplete(const EventConfig& config);
    void RemoveSpecificBanner(const QString& tag);
    void ScrollSnapDragFinish(float deltaSum);
    void OnStarterPackPurchased(QQuickItem* purchasedFromTransform);
    void OnAdFreePurchased(bool showPopup);
    void OnDailyChallengeStreakDismissed();

    const QHash<QString, QPointer<BaseBanner>>& ScrollObjects() const { return _scrollObjects; }
    const QStringList& SortOrderList() const { return _sortOrderList; }

    /// Compiles in the background the banners of `folder` that only a refresh makes, so that no refresh's frame
    /// compiles them: the start's pause asks for those of home's carousel, which its first refresh may make.
    static void PreloadBanners(const QString& folder = "banners/");

protected:
    void componentComplete() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupEvents();
    void SetupSpecialProducts(QList<BaseBanner*>& added);
    void SpawnJustForYou();
    void RemoveOldBanners();
    BaseBanner* Spawn(const QString& templateName, const QString& tag);
    /// A kind with no setup of its own: its banner is made once and kept while its tag is listed.
    void SpawnPlain(const QString& tag, const QString& templateName);
    void SpawnCrossPromo(const QString& placementId, const QString& templateName);
    void Add(BaseBanner* banner);
    Routine FallbackTimer();
    Routine WaitForSaleProduct();
    Routine WaitForAdFreeProduct();

    QPointer<ScrollSnapNew> _scrollSnapNew;
    QPointer<QQuickItem> _contentHolder;
    QPointer<QQuickItem> _loadingCoverObj;
    QString _bannerFolder = "banners/";
    QHash<QString, QPointer<BaseBanner>> _scrollObjects;
    QStringList _spawnedIds;
    QStringList _sortOrderList;
    bool _loadingFallbackReady = false;
    bool _listeningStarterPackPurchase = false;
    bool _listeningAdFreePurchased = false;
    bool _listeningRecoverStreak = false;
};

/// The banner of an upcoming event: the kind's picture, the name and a countdown to its start.
class UpcomingEventBanner : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText REQUIRED)

public:
    void Configure(EventConfig config);
    TimeSpan GetTimeLeft() const;
    static QString GetTimeRemainingText(const TimeSpan& timeSpan);
    const EventConfig& GetEventConfig() const { return _eventConfig; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine UpdateTime();
    void WriteTitle();

    QPointer<QQuickItem> _icon;
    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _timeRemainingText;
    EventConfig _eventConfig;
    bool _initialised = false;
};

/// The events tab: the events running now, those coming soon (one of each kind) and the finished leaderboards
/// whose rewards were collected. Each time it is shown or refreshed it queues the completion popup of every finished
/// leaderboard with rewards to collect.
class EventPageEventView : public View {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* contentHolderTransform MEMBER _contentHolderTransform REQUIRED)
    Q_PROPERTY(QQuickItem* activeEventsTitle MEMBER _activeEventsTitle REQUIRED)
    Q_PROPERTY(QQuickItem* upcomingEventsTitle MEMBER _upcomingEventsTitle REQUIRED)
    /// Where the upcoming banners go, inside the upcoming section.
    Q_PROPERTY(QQuickItem* upcomingHolder MEMBER _upcomingHolder REQUIRED)
    Q_PROPERTY(QQuickItem* completedEventsTitle MEMBER _completedEventsTitle REQUIRED)
    Q_PROPERTY(QQuickItem* availabilityBanner MEMBER _availabilityBanner REQUIRED)
    Q_PROPERTY(QQuickItem* emptyState MEMBER _emptyState)
    Q_PROPERTY(QQmlComponent* highscoreCardPrefab MEMBER _highscoreCardPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* totaliserCardPrefab MEMBER _totaliserCardPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* showdownCardPrefab MEMBER _showdownCardPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* blitzCardPrefab MEMBER _blitzCardPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* soloCardPrefab MEMBER _soloCardPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* journeysCardPrefab MEMBER _journeysCardPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* upcomingEventCardPrefab MEMBER _upcomingEventCardPrefab REQUIRED)

public:
    void Init(const std::shared_ptr<SettingsData>& settingsData);
    void OnViewLoaded() override;
    void DoRefresh();
    void RemoveOldEvents();
    void ShowLeaderboardCompletePopup();
    /// The popup manager's set-up of each completion popup as it is made.
    static void InitEventCompletePopup(QQuickItem* popupObj, EventConfig config,
                                       const QList<MultiplayerEventParticipant<MvEventPlayerState>>& players,
                                       const QString& eventID);

    const QList<QPointer<EventCard>>& SpawnedEvents() const { return _spawnedEvents; }
    const QList<QPointer<QQuickItem>>& SpawnedUpcoming() const { return _spawnedUpcoming; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupActive();
    void SetupUpcoming();
    void SetupRewarded();
    QQmlComponent* CardPrefabOf(const EventConfigurationBase& config) const;
    EventCard* SpawnCardAfter(QQmlComponent* prefab, QQuickItem* title);
    /// The lowest level that a live event asks and the player has not reached; -1 when none does.
    int LowestLevelOfLiveEvents() const;

    QPointer<QQuickItem> _contentHolderTransform;
    QPointer<QQuickItem> _activeEventsTitle;
    QPointer<QQuickItem> _upcomingEventsTitle;
    QPointer<QQuickItem> _upcomingHolder;
    QPointer<QQuickItem> _completedEventsTitle;
    QPointer<QQuickItem> _availabilityBanner;
    QPointer<QQuickItem> _emptyState;
    QPointer<QQmlComponent> _highscoreCardPrefab;
    QPointer<QQmlComponent> _totaliserCardPrefab;
    QPointer<QQmlComponent> _showdownCardPrefab;
    QPointer<QQmlComponent> _blitzCardPrefab;
    QPointer<QQmlComponent> _soloCardPrefab;
    QPointer<QQmlComponent> _journeysCardPrefab;
    QPointer<QQmlComponent> _upcomingEventCardPrefab;
    QList<QPointer<EventCard>> _spawnedEvents;
    QList<QPointer<QQuickItem>> _spawnedUpcoming;
    bool _initComplete = false;
};
