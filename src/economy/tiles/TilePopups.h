#pragma once

#include "economy/collection/RewardTileItem.h"
#include "economy/tiles/TileCardController.h"
#include "shell/popups/PopUp.h"
#include "shell/popups/PopupTypes.h"

class JourneysEventConfiguration;

namespace Economy {

class ProgressionRewardUnlockable;
class ProgressionRewardUnlockableContainer;
class ThemedUnlockableSet;

/// Equips an owned tile: the public record names it, on disk and on the server. False, changing nothing, for a
/// tile the player does not own.
bool EquipTile(const ProgressionRewardUnlockable& tile);

/// A tile the player has just unlocked, with its cards and a button that equips it. Its template has the clips
/// "UnlockRegular" and "UnlockTutorial".
class TileUnlockedPopupController : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tileName MEMBER _tileName REQUIRED)
    Q_PROPERTY(QQuickItem* rariteIcon MEMBER _rariteIcon)
    Q_PROPERTY(RewardTileItem* rewardTileItem MEMBER _rewardTileItem)
    Q_PROPERTY(QString unlockSequenceRegular MEMBER _unlockSequenceRegular)
    Q_PROPERTY(QString unlockSequenceTutorial MEMBER _unlockSequenceTutorial)

public:
    virtual void Initialize(const std::shared_ptr<ProgressionRewardUnlockable>& unlockableData);
    void SetupUI();
    Q_INVOKABLE void EquipTileAndDismiss();
    Q_INVOKABLE void DismissPopup();
    Q_INVOKABLE void ReadyForHints();
    void EscapeClicked() override { DismissPopup(); }
    const QList<QPointer<TileCardController>>& Cards() const { return _tileCardUnlockedPopupControllers; }

protected:
    void OnEnable() override;

    QPointer<QQuickItem> _tileName;
    QPointer<QQuickItem> _rariteIcon;
    QPointer<RewardTileItem> _rewardTileItem;
    QString _unlockSequenceRegular = "UnlockRegular";
    QString _unlockSequenceTutorial = "UnlockTutorial";
    std::shared_ptr<ProgressionRewardUnlockableContainer> _unlockableData;
    std::shared_ptr<ProgressionRewardUnlockable> _tile;
    QList<QPointer<TileCardController>> _tileCardUnlockedPopupControllers;
};

/// The tile of a daily-challenge streak: it counts the streak's days up.
class DailyChallengeTileUnlockedPopupController : public TileUnlockedPopupController {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* daysCount MEMBER _daysCount REQUIRED)
    Q_PROPERTY(QQuickItem* equipBtn MEMBER _equipBtn REQUIRED)

public:
    void Initialize(const std::shared_ptr<ProgressionRewardUnlockable>& unlockableData) override;

private:
    void TickUp(double value);

    QPointer<QQuickItem> _daysCount;
    QPointer<QQuickItem> _equipBtn;
};

/// One tile of a themed set, spinning gently; a tap opens its album. Its template has the clip "TilePack_IdleSpin"
/// and reads `animOffset`, the share of the spin it starts at.
class TileThemedSetButtonController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rarityImage MEMBER _rarityImage REQUIRED)
    Q_PROPERTY(QQuickItem* tileName MEMBER _tileName REQUIRED)
    Q_PROPERTY(double animOffset MEMBER _animOffset NOTIFY animOffsetChanged)

public:
    using Node::Node;

    Event<TileThemedSetButtonController*> OnTileClicked;

    void Initialize(const std::shared_ptr<ProgressionRewardUnlockable>& data, double animOffsetTime);
    const std::shared_ptr<ProgressionRewardUnlockable>& Data() const { return _data; }
    double AnimOffset() const { return _animOffset; }
    Q_INVOKABLE void Clicked() { OnTileClicked.Raise(this); }

signals:
    void animOffsetChanged();

private:
    QPointer<QQuickItem> _rarityImage;
    QPointer<QQuickItem> _tileName;
    QPointer<RewardTileItem> _rewardTileItem;
    std::shared_ptr<ProgressionRewardUnlockable> _data;
    double _animOffset = 0;
};

/// The tiles of one themed set; a tile opens its album in front.
class TileThemedSetPopupController : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descAvailable MEMBER _descAvailable REQUIRED)
    Q_PROPERTY(QQuickItem* descComingSoon MEMBER _descComingSoon REQUIRED)
    Q_PROPERTY(QQuickItem* findInTitle MEMBER _findInTitle REQUIRED)
    Q_PROPERTY(QQuickItem* findInDesc MEMBER _findInDesc REQUIRED)
    Q_PROPERTY(QQuickItem* cardPackStickerRenderer MEMBER _cardPackStickerRenderer REQUIRED)
    Q_PROPERTY(QQuickItem* headerImage MEMBER _headerImage REQUIRED)
    /// Takes the set's two colours in `topColor` and `bottomColor`.
    Q_PROPERTY(QQuickItem* backgroundGradient MEMBER _backgroundGradient REQUIRED)

public:
    void Initialize(const std::shared_ptr<ThemedUnlockableSet>& themedSetData,
                    const std::shared_ptr<JourneysEventConfiguration>& journeysEventConfig);
    void BindAllTileButtons();
    void OnTileClicked(TileThemedSetButtonController* tileButton);
    void OnPopupDismissed(PopupTypes type);
    void SetAll3DElementsActive(bool active);
    Q_INVOKABLE void Button_GoToEvent();
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }
    const QList<QPointer<TileThemedSetButtonController>>& TileButtons() const { return _tileButtons; }

protected:
    void OnDestroy() override;
    /// An album in front takes the back key alone.
    bool WantsBackKey() const override;

private:
    QPointer<QQuickItem> _descAvailable;
    QPointer<QQuickItem> _descComingSoon;
    QPointer<QQuickItem> _findInTitle;
    QPointer<QQuickItem> _findInDesc;
    QPointer<QQuickItem> _cardPackStickerRenderer;
    QPointer<QQuickItem> _headerImage;
    QPointer<QQuickItem> _backgroundGradient;
    QList<QPointer<TileThemedSetButtonController>> _tileButtons;
    std::shared_ptr<ThemedUnlockableSet> _themedSet;
    std::shared_ptr<JourneysEventConfiguration> _availableInJourneys;
};

/// One tile: its name, rarity, cards with progress, where it is found, and whether it is owned, equipped or locked.
class TileAlbumPopupController : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tileNameTitle MEMBER _tileNameTitle REQUIRED)
    Q_PROPERTY(QQuickItem* tileRarityImage MEMBER _tileRarityImage REQUIRED)
    Q_PROPERTY(QQuickItem* padlockObject MEMBER _padlockObject REQUIRED)
    Q_PROPERTY(QQuickItem* equippedTileTextObject MEMBER _equippedTileTextObject REQUIRED)
    Q_PROPERTY(QQuickItem* equipButtonObject MEMBER _equipButtonObject REQUIRED)
    Q_PROPERTY(QQuickItem* findInTitle MEMBER _findInTitle REQUIRED)
    Q_PROPERTY(QQuickItem* findInDesc MEMBER _findInDesc REQUIRED)
    Q_PROPERTY(QQuickItem* goToEventButton MEMBER _goToEventButton REQUIRED)
    Q_PROPERTY(QQuickItem* cardPackStickerRenderer MEMBER _cardPackStickerRenderer REQUIRED)
    Q_PROPERTY(QQuickItem* background MEMBER _background REQUIRED)
    /// The design with the player's cards of it, as the tiles tab and the shop say it.
    Q_PROPERTY(QQuickItem* designProgress MEMBER _designProgress REQUIRED)

public:
    void Initialize(const std::shared_ptr<ProgressionRewardUnlockable>& unlockableData,
                    const std::shared_ptr<JourneysEventConfiguration>& journeysEventConfig);
    void SetupUI();
    Q_INVOKABLE void Button_EquipTile();
    Q_INVOKABLE void Button_GoToEvent();
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

private:
    QPointer<QQuickItem> _tileNameTitle;
    QPointer<QQuickItem> _tileRarityImage;
    QPointer<QQuickItem> _padlockObject;
    QPointer<QQuickItem> _equippedTileTextObject;
    QPointer<QQuickItem> _equipButtonObject;
    QPointer<QQuickItem> _findInTitle;
    QPointer<QQuickItem> _findInDesc;
    QPointer<QQuickItem> _goToEventButton;
    QPointer<QQuickItem> _designProgress;
    QPointer<QQuickItem> _cardPackStickerRenderer;
    QPointer<QQuickItem> _background;
    std::shared_ptr<ProgressionRewardUnlockable> _unlockableData;
    QPointer<TileCardGroupController> _tileCardGroupController;
    QPointer<RewardTileItem> _rewardTileItem;
    std::shared_ptr<JourneysEventConfiguration> _availableInJourneys;
};

} // namespace Economy
