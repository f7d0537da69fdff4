#pragma once

#include "match/lists/DynamicItem.h"

/// A match in progress or finished and not yet looked at: whose turn it is, the time left for the player's round,
/// the running totals, and a button to go back in or to see the result.
class ActiveGameTileItem : public DynamicItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* noOpponentYetObject MEMBER _noOpponentYetObject)
    Q_PROPERTY(QQuickItem* timeRemainingObject MEMBER _timeRemainingObject)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText)
    /// The node that plays the flash clip.
    Q_PROPERTY(Node* timeRemainingAnim MEMBER _timeRemainingAnim)
    Q_PROPERTY(QString timerFlashAnim MEMBER _timerFlashAnim)
    Q_PROPERTY(QQuickItem* gameScoresRoot MEMBER _gameScoresRoot)
    Q_PROPERTY(QQuickItem* yourMoveButton MEMBER _yourMoveButton REQUIRED)
    Q_PROPERTY(QQuickItem* theirMoveButton MEMBER _theirMoveButton REQUIRED)
    Q_PROPERTY(QQuickItem* resultButton MEMBER _resultButton REQUIRED)

public:
    void SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser, bool isOnline,
                       bool allowActions, bool awaitingResponseFriend, StartLocation location,
                       std::shared_ptr<MvRoom> room) override;
    void UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room) override;
    /// The running totals of the match, when the device holds its report.
    void SetVersusStats() override;

    /// The countdown of the player's round, shown only with less than a day left (or passed).
    void UpdateTimeRemaining();

    Q_INVOKABLE void RejoinMatchPressed();
    Q_INVOKABLE void ViewMatchResultsPressed();

private:
    QPointer<QQuickItem> _noOpponentYetObject;
    QPointer<QQuickItem> _timeRemainingObject;
    QPointer<QQuickItem> _timeRemainingText;
    QPointer<Node> _timeRemainingAnim;
    QString _timerFlashAnim = "TimerFlash";
    QPointer<QQuickItem> _gameScoresRoot;
    QPointer<QQuickItem> _yourMoveButton;
    QPointer<QQuickItem> _theirMoveButton;
    QPointer<QQuickItem> _resultButton;
};
