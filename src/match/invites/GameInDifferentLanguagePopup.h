#pragma once

#include "game/rules/MatchReport.h"
#include "shell/popups/PopUp.h"

#include <memory>

class MvRoom;

/// Shown for a challenge in another language than the player's board: play it anyway, or decline it.
class GameInDifferentLanguagePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(QQuickItem* closeButton MEMBER _closeButton)
    Q_PROPERTY(QQuickItem* textString MEMBER _textString REQUIRED)
    Q_PROPERTY(QString languageTranslationString MEMBER _languageTranslationString)
    Q_PROPERTY(QString bodyTextTranslationString MEMBER _bodyTextTranslationString)

public:
    void Init(std::shared_ptr<MvRoom> room, StartLocation startLocation);
    /// Accepts the challenge after all.
    Q_INVOKABLE void ContinueToGame();
    /// Declines it.
    Q_INVOKABLE void DiscardGame();
    void EscapeClicked() override { DiscardGame(); }

    const std::shared_ptr<MvRoom>& Room() const { return _room; }

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _continueButton;
    QPointer<QQuickItem> _closeButton;
    QPointer<QQuickItem> _textString;
    std::shared_ptr<MvRoom> _room;
    StartLocation _startLocation = StartLocation::HomeScreen;
    QString _languageTranslationString = "language_";
    QString _bodyTextTranslationString = "language_mismatch_body";
};

/// Opens the language popup (popup kind GameInDifferentLanguage) for a received challenge.
void ShowGameInDifferentLanguagePopup(std::shared_ptr<MvRoom> room, StartLocation startLocation);
