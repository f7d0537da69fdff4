/*
 * Declares the tap handlers that QML can call and the items that QML hands in through the
 * properties.
 */
#pragma once

#include "shell/home/views/View.h"

/// The classic home page: the player's matches, or a word on how to start one.
class HomeView : public View {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* yourGamesContainer MEMBER _yourGamesContainer)
    Q_PROPERTY(QQuickItem* emptyListExplanation MEMBER _emptyListExplanation REQUIRED)
    Q_PROPERTY(QQuickItem* dailyChallengeButton MEMBER _dailyChallengeButton)
    Q_PROPERTY(QQuickItem* startNewGameButton MEMBER _startNewGameButton REQUIRED)

public:
    // OnCreate connects to this by its name in a string, so a rename must be made there too.
    Q_INVOKABLE void CreateGameClick();
    Q_INVOKABLE void SettingsClicked();
    Q_INVOKABLE void CollectionsClicked();
    Q_INVOKABLE void ChatClicked();
    Q_INVOKABLE void AlertCallback();
    void ShowEmptyGamesMessage();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // The page does not own these items; a QPointer turns null by itself when its item is deleted.
    QPointer<QQuickItem> _yourGamesContainer;
    QPointer<QQuickItem> _emptyListExplanation;
    QPointer<QQuickItem> _dailyChallengeButton;
    QPointer<QQuickItem> _startNewGameButton;
};
