#pragma once

#include "engine/scene/Node.h"

#include <optional>

/// Times a cold start: it notes when each milestone of the start-up happens, and once every one has, reports them
/// all as "StartupSequenceDone" and removes itself. Times are seconds of real time since the application started.
class StartupTracker : public Node {
    Q_OBJECT

public:
    /// The scene the game starts in.
    static inline const QString FirstScene = "Start";

    /// The store purchaser's two outcomes, and whether it has already finished.
    struct StoreWatch {
        Event<>* initializeSuccess = nullptr;
        Event<>* initializeFailed = nullptr;
        bool finished = false;
    };

    /// Milestones still outstanding.
    int Pending() const { return _pending; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // What it waits for; each is null or false until its feature is there.
    /// The round-based backend's refresh event.
    virtual Event<>* BackendRefreshed() const;
    /// The event runtime's refresh event.
    virtual Event<>* EventsRefreshed() const;
    virtual bool FriendsListReceived() const;
    virtual bool HasProducts() const;
    virtual std::optional<StoreWatch> StorePurchaser() const;

private:
    static float Now();
    void Note(const QString& message) const;
    void Done();
    void StoreFinished(bool success);
    /// Once the source exists: times its first refresh from now on as one pending milestone.
    bool ListenForFirstRefresh(Event<>* refreshed, const QString& source, const QString& message, float& time);

    float _loginTime = 0;
    float _loadingTime = 0;
    float _refreshTime = 0;
    float _settingsTime = 0;
    float _userStateTime = 0;
    float _friendsTime = 0;
    float _eventsTime = 0;
    float _productsTime = 0;
    float _storeTime = 0;
    int _pending = 0;

    // The five waits of the start.
    bool _waiting = false;
    bool _backendFound = false;
    bool _eventsFound = false;
    bool _friendsFound = false;
    bool _productsFound = false;
    bool _storeFound = false;
};
