#pragma once

#include "backend/social/FriendMethods.h"
#include "match/lists/BaseTileHolder.h"
#include "shell/home/views/View.h"

class DisplayUser;

namespace Global {

/// The friends on the social tab: a tile each, or their challenge or match tile, redrawn when the friend list or the
/// rooms change, a few friends a frame and never two redraws at once.
class FriendTileHolder : public BaseTileHolder {
    Q_OBJECT
    Q_PROPERTY(bool showFriendIfInMatchWithThem MEMBER _showFriendIfInMatchWithThem)
    Q_PROPERTY(int takeAmount MEMBER _takeAmount)

public:
    enum class DrawStatus { Idle = 0, Drawing = 1, DrawAgain = 2 };

    void DrawFromFriendsList(bool friendsRefreshSuccess);
    void MatchTriggerDraw() { DrawFromFriendsList(false); }
    DrawStatus GetDrawStatus() const { return _drawStatus; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DrawFromFriendsList2(FriendshipListData list, int takeAmount);

    DrawStatus _drawStatus = DrawStatus::Idle;
    bool _showFriendIfInMatchWithThem = false;
    int _takeAmount = 3;
};

/// Up to five players to follow: past opponents, most recent first, then players met in event rooms.
class FriendsSuggestionTileHolder : public BaseTileHolder {
    Q_OBJECT

public:
    static constexpr int MaxSuggestions = 5;

    void CompileSuggestions(bool friendsRefreshSuccess);
    void AddFriendSuggestionClick(const std::shared_ptr<DisplayUser>& displayUser);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QList<std::shared_ptr<DisplayUser>> _thisSessionFriendSuggestions;
};

} // namespace Global

namespace Default {

/// The social tab: the friends, suggestions of players to follow, the add-friend button and the invite link; only the
/// invite buttons for a player without classic games.
class SocialView : public View {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* availabilityBanner MEMBER _availabilityBanner)
    Q_PROPERTY(QQuickItem* friendsRoot MEMBER _friendsRoot)
    Q_PROPERTY(QQuickItem* topButtons MEMBER _topButtons REQUIRED)
    Q_PROPERTY(QQuickItem* topButtonsInviteOnly MEMBER _topButtonsInviteOnly REQUIRED)
    Q_PROPERTY(QQuickItem* scrollView MEMBER _scrollView REQUIRED)

public:
    static SocialView* getInstance() { return _instance; }

    Q_INVOKABLE void ShowAddFriendPopup();
    /// Shares the player's invite link, once the connection check has passed.
    void CheckEnableFriendsContent();
    void CheckReducedSocialContent();
    void OnFriendsRefreshed(bool);
    void OnFriendsRefreshedInitially(bool);
    void OnErrorOccured() { CheckEnableFriendsContent(); }

protected:
    void OnCreate() override { _instance = this; }
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline QPointer<SocialView> _instance;
    QPointer<QQuickItem> _availabilityBanner;
    QPointer<QQuickItem> _friendsRoot;
    QPointer<QQuickItem> _topButtons;
    QPointer<QQuickItem> _topButtonsInviteOnly;
    QPointer<QQuickItem> _scrollView;
    bool _listeningToFriendRefresh = false;
    bool _listeningToInitialFriendRefresh = false;
    Subscription _initialSubscription = Subscription::None;
};

} // namespace Default
