/*
 * Declares a speech bubble whose show calls return at once while a routine carries on with the
 * waits.
 */
#pragma once

#include "engine/scene/Node.h"

/// One of the guide's speech bubbles. Its template plays "NpcChatItemAppear", "NpcChatItemReshow" and
/// "NpcChatItemDisappear".
class NpcChatItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* npcText MEMBER _npcText REQUIRED)
    Q_PROPERTY(QQuickItem* tapContinueText MEMBER _tapContinueText REQUIRED)

public:
    void ShowChat(const QString& content, bool showTapContinue);
    void ReshowChat(const QString& content, bool showTapContinue);
    void HideChat(bool instant);
    void HideContinue();
    // Set by ShowChat and cleared by HideChat; ReshowChat leaves it alone.
    bool IsActive() const { return _isActive; }
    bool IsShowingContinue() const { return _tapContinueText && _tapContinueText->isVisible(); }

private:
    // Both sequences take the text by value, because they run on after the caller's string may be
    // gone.
    Routine ShowChatSequence(QString content, bool showTapContinue);
    Routine ReshowChatSequence(QString content, bool showTapContinue);

    QPointer<QQuickItem> _npcText;
    QPointer<QQuickItem> _tapContinueText;
    bool _isActive = false;
};
