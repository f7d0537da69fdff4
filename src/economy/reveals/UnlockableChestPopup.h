/*
 * Declares the popup that reveals a single tile design. Initialize has to supply the reward and
 * pictures; the opening then follows by itself, from there or from OnEnable, and both closing
 * paths end in ClaimRewards. Closing only dismisses the popup, since the grant belongs to
 * Initialize.
 */
#pragma once

#include "economy/collection/RewardTileItem.h"
#include "shell/popups/PopUp.h"

#include "foundation/ui/widgets/MultiTextTitle.h"

namespace Economy {

class ProgressionRewardUnlockableContainer;

/// A tile design just unlocked: a chest opens on it, with its name under a title. Its template has the clip
/// "ChestOpen_01".
class UnlockableChestPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(RewardTileItem* rewardItem MEMBER _rewardItem REQUIRED)
    Q_PROPERTY(QQuickItem* lootboxCloseImage MEMBER _lootboxCloseImage REQUIRED)
    Q_PROPERTY(QQuickItem* lootboxedOpenImage MEMBER _lootboxedOpenImage REQUIRED)
    Q_PROPERTY(MultiTextTitle* title MEMBER _title REQUIRED)
    Q_PROPERTY(QQuickItem* nameText MEMBER _nameText REQUIRED)

public:
    void Initialize(const QString& titleKey, const ProgressionRewardUnlockableContainer& reward,
                    const QString& closedSprite, const QString& openSprite);
    Q_INVOKABLE void OpenChest();
    Q_INVOKABLE void ClaimRewards();
    void EscapeClicked() override { ClaimRewards(); }
    bool StartedSequence() const { return _startedSequence; }

protected:
    void OnEnable() override;

private:
    QPointer<RewardTileItem> _rewardItem;
    QPointer<QQuickItem> _lootboxCloseImage;
    QPointer<QQuickItem> _lootboxedOpenImage;
    QPointer<MultiTextTitle> _title;
    QPointer<QQuickItem> _nameText;
    // Null until Initialize; OnEnable reads that as nothing to open yet.
    std::shared_ptr<ProgressionRewardUnlockableContainer> _storedReward;
    // Guards the grant, while _startedSequence guards the animation; neither is reset when the
    // popup is enabled again.
    bool _rewardsClaimed = false;
    bool _startedSequence = false;
};

} // namespace Economy
