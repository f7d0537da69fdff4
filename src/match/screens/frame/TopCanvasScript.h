#pragma once

#include "engine/scene/Node.h"
#include "game/modes/records/EventTypes.h"
#include "game/rules/ScoreUtil.h"
#include "match/screens/frame/InGameMenuScript.h"
#include "match/screens/overlays/MoreGamesScript.h"

#include <memory>

class MvRoom;
class QQmlComponent;

namespace Global {
class Model;
}

namespace MatchMain {

class Controller;
class Model;

/// The match screen's top layer: the in-match menu and the back key, the round intro, cheers and banners, the
/// more-games drawer, and the buttons left when the match is over.
class TopCanvasScript : public Node {
    Q_OBJECT
    Q_PROPERTY(InGameMenuScript* menuGO MEMBER _menuGO REQUIRED)
    Q_PROPERTY(QQmlComponent* roundIntroSource MEMBER _roundIntroSource REQUIRED)
    Q_PROPERTY(QQmlComponent* roundIntroBlastSource MEMBER _roundIntroBlastSource REQUIRED)
    Q_PROPERTY(QQmlComponent* cheerSource MEMBER _cheerSource REQUIRED)
    Q_PROPERTY(QQmlComponent* dicaroBonusSource MEMBER _dicaroBonusSource REQUIRED)
    Q_PROPERTY(QQmlComponent* skipRoundSource MEMBER _skipRoundSource REQUIRED)
    Q_PROPERTY(QQmlComponent* outOfTimeSource MEMBER _outOfTimeSource REQUIRED)
    Q_PROPERTY(MoreGamesScript* moreGamesGO MEMBER _moreGamesGO REQUIRED)
    Q_PROPERTY(QQuickItem* resultsButtonGO MEMBER _resultsButtonGO REQUIRED)
    Q_PROPERTY(QQuickItem* backButtonGO MEMBER _backButtonGO REQUIRED)
    Q_PROPERTY(QQuickItem* menuButtonGO MEMBER _menuButtonGO REQUIRED)
    Q_PROPERTY(QQuickItem* homeButtonGO MEMBER _homeButtonGO REQUIRED)

public:
    explicit TopCanvasScript(QQuickItem* parent = nullptr);
    static TopCanvasScript* getInstance();

    bool SettingsMenuOpen() const;
    void ShowMenu(std::shared_ptr<MvRoom> room);
    Q_INVOKABLE void HideMenu();
    Q_INVOKABLE void ShowRoundIntro();
    void ShowCheer(CheerType cheerType, EventGameType eventGameType);
    void ShowDicaroBonus(CheerType cheerType, EventGameType eventGameType);
    /// `ours` is false for the opponent's round, which says so and says nothing of our bonus.
    Q_INVOKABLE void ShowSkippedRound(bool ours = true);
    Q_INVOKABLE void ShowOutOfTime();
    void ShowMoreGames();
    void HideMoreGames();
    void HideAndDeactivateMoreGames();
    void GameOver();

    /// The results button after the match: the result screen again.
    Q_INVOKABLE void ResultsClick();
    /// The results button shows once the match is over, while no result screen covers the board.
    void UpdateResultsButton();
    Q_INVOKABLE void HomeClick();
    Q_INVOKABLE void MenuButtonClick();
    /// The back button on the screen does what the back key does.
    Q_INVOKABLE void BackKeyPressed();

protected:
    void OnCreate() override;
    void OnStart() override;
    bool WantsBackKey() const override;
    void OnBackKey() override;

private:
    Routine GameOverSequence();
    void ShowBanner(QQmlComponent* source, const QVariantMap& properties);

    Model* _model = nullptr;
    Global::Model* _globalModel = nullptr;
    bool _isBlast = false;
    bool _matchOver = false;
    QPointer<InGameMenuScript> _menuGO;
    QPointer<QQmlComponent> _roundIntroSource;
    QPointer<QQmlComponent> _roundIntroBlastSource;
    QPointer<QQmlComponent> _cheerSource;
    QPointer<QQmlComponent> _dicaroBonusSource;
    QPointer<QQmlComponent> _skipRoundSource;
    QPointer<QQmlComponent> _outOfTimeSource;
    QPointer<MoreGamesScript> _moreGamesGO;
    QPointer<QQuickItem> _resultsButtonGO;
    QPointer<QQuickItem> _backButtonGO;
    QPointer<QQuickItem> _menuButtonGO;
    QPointer<QQuickItem> _homeButtonGO;
};

} // namespace MatchMain
