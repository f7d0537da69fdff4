#pragma once

#include "economy/recurring/SeasonalRewardTable.h"
#include "shell/popups/PopUp.h"

#include <memory>

namespace Economy {

class ProgressionRewardUnlockableContainer;

/// What the seasonal reward popups share: the bundle, its title and text, and a claim that runs once.
class SeasonalRewardPopupBase : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)

public:
    virtual void Initialize(const SeasonalRewardBundle& bundle);
    /// Records the bundle as redeemed and grants it, once per popup and once per bundle id.
    Q_INVOKABLE void ClaimRewards();
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override;

    const SeasonalRewardBundle& StoredBundle() const { return _storedBundle; }

protected:
    virtual void Grant() = 0;

    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _descriptionText;
    bool _rewardsClaimed = false;
    SeasonalRewardBundle _storedBundle;
};

/// Any bundle without a presentation of its own.
class SeasonalRewardGenericPopup : public SeasonalRewardPopupBase {
    Q_OBJECT

protected:
    void Grant() override;
};

/// The Halloween and Christmas tile bundles: a preview of the tile, which the player may equip at once.
class SeasonalRewardGenericTilePopup : public SeasonalRewardPopupBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tileItem MEMBER _tileItem REQUIRED)

public:
    void Initialize(const SeasonalRewardBundle& bundle) override;
    Q_INVOKABLE void EquipTileAndDismiss();

protected:
    void Grant() override;

    QPointer<QQuickItem> _tileItem;
    std::shared_ptr<ProgressionRewardUnlockableContainer> _tileUnlocked;
};

/// The maker's anniversary: one of the two anniversary tiles.
class SeasonalRewardBrennBirthdayPopup : public SeasonalRewardGenericTilePopup {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* goldTileObject MEMBER _goldTileObject REQUIRED)
    Q_PROPERTY(QQuickItem* cakeTileObject MEMBER _cakeTileObject REQUIRED)

public:
    void Initialize(const SeasonalRewardBundle& bundle) override;
    void EscapeClicked() override { DismissPopup(); }

private:
    QPointer<QQuickItem> _goldTileObject;
    QPointer<QQuickItem> _cakeTileObject;
};

/// The anniversary's greeting, before its reward.
class BrennBirthdayIntroPopup : public PopUp {
    Q_OBJECT

public:
    void Initialize(const SeasonalRewardBundle& bundle) { _storedBundle = bundle; }
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

private:
    SeasonalRewardBundle _storedBundle;
};

/// Where the follow button of the anniversary's social popup leads (content/economy/BrennBirthdaySocialMedia.json).
/// The game has no page on a social network to ship, so the button only records the follow where none is given.
struct BrennBirthdaySocialMediaSettings {
    QString SocialPageUrl;

    void Members(JsonMembers& member) { member("SocialPageUrl", SocialPageUrl); }
};

/// The anniversary's invitation to follow the game on the social network.
class BrennBirthdaySocialMediaPopup : public PopUp {
    Q_OBJECT

public:
    Q_INVOKABLE void GoToSocialPage();
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

protected:
    void OnCreate() override;
};

/// Shows the reward popups of a bundle whose merged rewards are not empty.
namespace SeasonalRewardPopups {
void ShowSeasonalRewardGenericPopup(const SeasonalRewardBundle& bundle);
void ShowHalloweenSeasonalBundlePopup(const SeasonalRewardBundle& bundle);
void ShowXmasSeasonalBundlePopup(const SeasonalRewardBundle& bundle);
void ShowBrennBirthdaySeasonalRewardPopup(const SeasonalRewardBundle& bundle);
} // namespace SeasonalRewardPopups

} // namespace Economy
