#pragma once

#include "economy/collection/RewardTileItem.h"
#include "events/challenges/ChallengeCompletedPopup.h"
#include "shell/popups/PopUp.h"
#include "shell/popups/PopupTypes.h"

#include <memory>

class JourneysEventConfiguration;

/// After a loss behind a checkpoint: keep the progress for gems, or fall back to the checkpoint. The back key does
/// not close it; the player must choose.
class JourneysPurchaseReEntryPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* gemCostText MEMBER _gemCostText REQUIRED)
    Q_PROPERTY(QQuickItem* keepProgressButton MEMBER _keepProgressButton)
    Q_PROPERTY(QQuickItem* loseProgressButton MEMBER _loseProgressButton)

public:
    void Init(int amountOfLevelsLost, int gemCost);
    Q_INVOKABLE void KeepProgress();
    Q_INVOKABLE void LoseProgress();
    void CloseSlidesOnPause(PopupTypes popup);
    int GemCost() const { return _gemCost; }

protected:
    void OnDisable() override;

private:
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _gemCostText;
    QPointer<QQuickItem> _keepProgressButton;
    QPointer<QQuickItem> _loseProgressButton;
    int _gemCost = 0;
    bool _showingShop = false;
};

/// The last round of a journey is won: the final reward is shown, and continue (or the back key) pays it once and
/// moves a never-ending journey on to its next map.
class JourneysCompletedPopup : public ChallengeCompletedPopup {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rewardImage MEMBER _rewardImage REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* tileItem MEMBER _tileItem REQUIRED)
    Q_PROPERTY(QQuickItem* cardPackObject MEMBER _cardPackObject REQUIRED)
    Q_PROPERTY(QQuickItem* cardPackFoilRenderer MEMBER _cardPackFoilRenderer)
    Q_PROPERTY(QQuickItem* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(QQuickItem* topBar MEMBER _topBar REQUIRED)

public:
    void Initialize(std::shared_ptr<EventConfigurationBase> config) override;
    void ContinueClick() override;

    /// A theme's top bar colour and icon; None and SkyGarden share the first.
    static QColor TopBarColour(int theme);
    static QString IconSprite(int theme);

private:
    QPointer<QQuickItem> _rewardImage;
    QPointer<Economy::RewardTileItem> _tileItem;
    QPointer<QQuickItem> _cardPackObject;
    QPointer<QQuickItem> _cardPackFoilRenderer;
    QPointer<QQuickItem> _icon;
    QPointer<QQuickItem> _topBar;
    std::shared_ptr<JourneysEventConfiguration> _journey;
    bool _paid = false;
};

/// A journey popup that only tells something: the checkpoint reached, and how checkpoints work. Its button and the
/// back key close it.
class JourneyInfoPopup : public PopUp {
    Q_OBJECT

public:
    Q_INVOKABLE void Close();
    Q_INVOKABLE void EscapeClicked() override { Close(); }
};

/// The journey's popups, shown through the popup manager.
namespace JourneyPopups {

PopUp* ShowCheckpointPopup();
PopUp* ShowCheckpointIntroPopup();
JourneysPurchaseReEntryPopup* ShowPurchaseReEntryPopup(int levelsLost, int gemCost);
void ShowChallengeCompletePopup(std::shared_ptr<JourneysEventConfiguration> config);

} // namespace JourneyPopups
