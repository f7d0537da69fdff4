#pragma once

#include "shell/popups/PopUp.h"

#include <memory>

class MvRoom;

/// Asks whether to decline a received challenge, or to decline it and block the challenger.
class DeclineDecisionPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descText MEMBER _descText REQUIRED)
    Q_PROPERTY(QQuickItem* closeBtn MEMBER _closeBtn)
    Q_PROPERTY(QQuickItem* declineBtn MEMBER _declineBtn REQUIRED)
    Q_PROPERTY(QQuickItem* declineAndBlockBtn MEMBER _declineAndBlockBtn REQUIRED)

public:
    void Initialize(const QString& fullUsername, qint64 userID, std::shared_ptr<MvRoom> room);
    Q_INVOKABLE void ClickDecline();
    Q_INVOKABLE void ClickDeclineAndBlock();
    Q_INVOKABLE void DismissPopup();
    /// The back key dismisses it, declining nothing.
    void EscapeClicked() override { DismissPopup(); }

    const std::shared_ptr<MvRoom>& Room() const { return _room; }
    qint64 UserID() const { return _userID; }

private:
    QPointer<QQuickItem> _descText;
    QPointer<QQuickItem> _closeBtn;
    QPointer<QQuickItem> _declineBtn;
    QPointer<QQuickItem> _declineAndBlockBtn;
    std::shared_ptr<MvRoom> _room;
    qint64 _userID = 0;
};

/// Opens the decline popup (popup kind DeclineDecisionPopup) for a received challenge.
void ShowDeclineDecisionPopup(const QString& fullUsername, qint64 userID, std::shared_ptr<MvRoom> room);
