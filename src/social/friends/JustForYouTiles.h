#pragma once

#include "foundation/ui/carousel/BaseBanner.h"
#include "match/lists/BaseTileHolder.h"
#include "shell/popups/PopUp.h"
#include "social/friends/JustForYouController.h"

class Avatar;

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
    Q_PROPERTY(QQuickItem* noButton MEMBER _noButton REQUIRED)
    Q_PROPERTY(QQuickItem* yesButton MEMBER _yesButton REQUIRED)
    Q_PROPERTY(QQuickItem* snoozeButton MEMBER _snoozeButton REQUIRED)

public:
    void EscapeClicked() override { YesClick(); }

public slots:
    void YesClick();
    void NoClick();
    void SnoozeClick();

protected:
    void OnCreate() override;

private:
    void Dismiss();

    QPointer<QQuickItem> _noButton;
    QPointer<QQuickItem> _yesButton;
    QPointer<QQuickItem> _snoozeButton;
};

/// Makes the snooze question and shows or queues it.
void ShowJFYSnoozePopup();

/// A suggestion as a banner of the home carousel: the opponent, the reason with the opponent's value where it has
/// one, a start button and a button for the opponent's statistics.
class JFYBanner : public BaseBanner {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)
    Q_PROPERTY(QQuickItem* viewProfileButton MEMBER _viewProfileButton REQUIRED)
    Q_PROPERTY(QQuickItem* opponentNameText MEMBER _opponentNameText REQUIRED)
    Q_PROPERTY(QQuickItem* labelText MEMBER _labelText REQUIRED)
    Q_PROPERTY(QQuickItem* statsText MEMBER _statsText REQUIRED)
    Q_PROPERTY(Avatar* avatar MEMBER _avatar REQUIRED)
    Q_PROPERTY(QQuickItem* timerIcon MEMBER _timerIcon)
    Q_PROPERTY(QQuickItem* onlineIcon MEMBER _onlineIcon)
    /// A Picture: its `name` is set.
    Q_PROPERTY(QQuickItem* bannerBackground MEMBER _bannerBackground)

public:
    static inline const QString EVENT_BANNER_BG_RES_SQUARE_DIR = JustForYouTileItem::EVENT_BANNER_BG_RES_SQUARE_DIR;

    void Init(const JustForYouItem& justForYouItem, bool isInCarousel);
    const JustForYouItem& Item() const { return _justForYouItem; }

public slots:
    void StartPressed();
    void ViewProfileButtonPressed();

private:
    QPointer<QQuickItem> _button;
    QPointer<QQuickItem> _viewProfileButton;
    QPointer<QQuickItem> _opponentNameText;
    QPointer<QQuickItem> _labelText;
    QPointer<QQuickItem> _statsText;
    QPointer<Avatar> _avatar;
    QPointer<QQuickItem> _timerIcon;
    QPointer<QQuickItem> _onlineIcon;
    QPointer<QQuickItem> _bannerBackground;
    JustForYouItem _justForYouItem;
};
