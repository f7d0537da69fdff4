/*
 * Declares two popups that explain why chat is not open yet. Whoever opens one calls Init to fill
 * its labels, and the OK button and the escape key then close it in the same way.
 */
#pragma once

#include "playerstate/profile/DisplayUser.h"
#include "shell/popups/PopUp.h"

#include <QPointer>

/// What is still missing before the player may chat: the own switch (or level) and the matches against this rival.
class ChatChecklistPopop : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* playerChatText MEMBER _playerChatText REQUIRED)
    Q_PROPERTY(QQuickItem* matchesPlayedText MEMBER _matchesPlayedText REQUIRED)
    Q_PROPERTY(QQuickItem* playerChatTick MEMBER _playerChatTick REQUIRED)
    Q_PROPERTY(QQuickItem* playerChatCross MEMBER _playerChatCross REQUIRED)
    Q_PROPERTY(QQuickItem* matchesPlayedTick MEMBER _matchesPlayedTick REQUIRED)
    Q_PROPERTY(QQuickItem* matchesPlayedCross MEMBER _matchesPlayedCross REQUIRED)

public:
    // Pass levels one lower than the player sees them, as the text adds one. A requiredMatches of
    // zero or less blanks the second row, and a null displayUser leaves the rival's name empty.
    void Init(bool chatEnabled, int currentXPLevel, int requiredXPLevel, int matchesPlayedAgainstRival,
              int requiredMatches, const DisplayUser* displayUser);
    Q_INVOKABLE void OkPressed();
    void EscapeClicked() override { OkPressed(); }

private:
    QPointer<QQuickItem> _playerChatText, _matchesPlayedText;
    QPointer<QQuickItem> _playerChatTick, _playerChatCross, _matchesPlayedTick, _matchesPlayedCross;
};

/// Chat opens at a level: which one.
class ChatExplanationPopup02 : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)

public:
    // Takes the level counted the same way: 9 is shown as 10.
    void Init(int requiredXPLevel);
    Q_INVOKABLE void OkPressed();
    void EscapeClicked() override { OkPressed(); }

private:
    QPointer<QQuickItem> _descriptionText;
};
