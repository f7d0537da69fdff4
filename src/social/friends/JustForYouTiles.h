#pragma once

#include "match/lists/BaseTileHolder.h"
#include "shell/popups/PopUp.h"
#include "social/friends/JustForYouController.h"

/// A suggested opponent as a list tile: the reason, the opponent's value where it has one, and a start button.
class JustForYouTileItem : public DynamicItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* startButton MEMBER _startButton REQUIRED)
    Q_PROPERTY(QQuickItem* labelText MEMBER _labelText REQUIRED)
    Q_PROPERTY(QQuickItem* statsText MEMBER _statsText REQUIRED)
    Q_PROPERTY(QQuickItem* timerIcon MEMBER _timerIcon)
    Q_PROPERTY(QQuickItem* onlineIcon MEMBER _onlineIcon)
    /// A Picture: its `name` is set.
    Q_PROPERTY(QQuickItem* bannerBackground MEMBER _bannerBackground)

public:
    static inline const QString EVENT_BANNER_BG_RES_SQUARE_DIR = "Textures/Banners/JFYSquare/";

    void SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser, bool isOnline,
                       bool allowActions, bool awaitingResponseFriend, StartLocation location,
                       std::shared_ptr<MvRoom> room) override;
    void UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room) override;
    /// Suggestion tiles show no online dot.
    void SetOnlineStatus(bool) override {}
    void SetupJFYInfo(const JustForYouItem& justForYouItem);
    void SendChallengePressed(bool rematch);
    const JustForYouItem& Item() const { return _justForYouItem; }

private slots:
    void StartClicked() { SendChallengePressed(false); }

private:
    QPointer<QQuickItem> _startButton;
    QPointer<QQuickItem> _labelText;
    QPointer<QQuickItem> _statsText;
    QPointer<QQuickItem> _timerIcon;
    QPointer<QQuickItem> _onlineIcon;
    QPointer<QQuickItem> _bannerBackground;
    JustForYouItem _justForYouItem;
};

namespace Global {

/// The first suggestions whose opponent is not the one of the running match, redrawn at every refresh.
class JustForYouTileHolder : public BaseTileHolder {
    Q_OBJECT
    Q_PROPERTY(int maxJFYTileCount MEMBER _maxJFYTileCount)
    /// The suggestion tile's template, as QML can name it.
    Q_PROPERTY(QQmlComponent* jfyTileItemPrefab MEMBER _JFYTileItemPrefab)

public:
    void DrawFromJFYList(bool friendsRefreshSuccess);
    void TriggerDraw() { DrawFromJFYList(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _maxJFYTileCount = 1;
    static inline int ID_COUNT = 0;
};

} // namespace Global

/// Asked after several suggested challenges were declined in a row: keep them, switch them off, or snooze a day.
class JustForYouSnoozePopup : public PopUp {
    Q_OBJECT

public:
    Q_INVOKABLE void YesClick();
    Q_INVOKABLE void NoClick();
    Q_INVOKABLE void SnoozeClick();
    void EscapeClicked() override { YesClick(); }

    static void Show();

private:
    void Dismiss();
};
