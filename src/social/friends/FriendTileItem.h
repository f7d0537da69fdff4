#pragma once

#include "match/lists/DynamicItem.h"

/// A player's tile on the social lists and the home screen's rematch list: start a match with them, offer a rematch
/// (and its dismissal), or follow a suggested player.
class FriendTileItem : public DynamicItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* addFriendButton MEMBER _addFriendButton)
    Q_PROPERTY(QQuickItem* startButton MEMBER _startButton)
    Q_PROPERTY(QQuickItem* rematchButton MEMBER _rematchButton)
    Q_PROPERTY(QQuickItem* rejectButton MEMBER _rejectButton)

public:
    void SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser, bool isOnline,
                       bool allowActions, bool awaitingResponseFriend, StartLocation location,
                       std::shared_ptr<MvRoom> room) override;
    void UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room) override;
    /// The wins of each side; "0" and "0" without a record.
    void SetVersusStats() override;

    /// Challenges the tile's player to a friend match.
    void SendChallengePressed(bool rematch);
    Q_INVOKABLE void RemoveRematch();
    void SetAsFriendSuggestion(int sortType);

private slots:
    void StartClicked() { SendChallengePressed(false); }
    void RematchClicked() { SendChallengePressed(true); }
    void AddFriendClicked();

private:
    QPointer<QQuickItem> _addFriendButton;
    QPointer<QQuickItem> _startButton;
    QPointer<QQuickItem> _rematchButton;
    QPointer<QQuickItem> _rejectButton;
};
