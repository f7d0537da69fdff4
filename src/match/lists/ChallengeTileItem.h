#pragma once

#include "match/lists/DynamicItem.h"

/// A challenge another player sent: play accepts it, reject asks whether to decline (and block).
class ChallengeTileItem : public DynamicItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rejectButton MEMBER _rejectButton REQUIRED)
    Q_PROPERTY(QQuickItem* playButton MEMBER _playButton REQUIRED)

public:
    void SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser, bool isOnline,
                       bool allowActions, bool awaitingResponseFriend, StartLocation location,
                       std::shared_ptr<MvRoom> room) override;
    void UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room) override;
    /// The wins of each side; "0" and "0" without a record.
    void SetVersusStats() override;

    /// Accepts, or asks first when the challenge is in another language than the player's board.
    Q_INVOKABLE void AcceptButtonPressed();
    Q_INVOKABLE void RejectButtonPressed();

private:
    QPointer<QQuickItem> _rejectButton;
    QPointer<QQuickItem> _playButton;
};
