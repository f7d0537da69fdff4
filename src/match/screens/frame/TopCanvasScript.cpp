/*
 * Runs the layer above the match board: it opens the in-match menu, decides what a back press
 * does, spawns short-lived intros, cheers and banners from QML templates, and swaps the buttons
 * when the match ends. OnStart caches the model pointers that ShowMenu and ShowRoundIntro use
 * unchecked, so it has to run before them. Clicks on results, menu and home are passed to the
 * Controller and do nothing while there is none. GameOver starts a routine that, after a short
 * wait, sets the flag UpdateResultsButton depends on.
 */
#include "match/screens/frame/TopCanvasScript.h"

#include "economy/progression/ProgressionSettings.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/Templates.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/screens/frame/InGameMenuScript.h"
#include "match/screens/overlays/CheerScript.h"
#include "match/screens/overlays/MoreGamesScript.h"
#include "match/screens/overlays/RoundIntroScript.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(MatchMain::TopCanvasScript, "MatchTopCanvas")

namespace MatchMain {

namespace {

SceneInstance<TopCanvasScript> instance;

} // namespace

TopCanvasScript::TopCanvasScript(QQuickItem* parent) : Node(parent)
{
    instance.Add(this);
}

TopCanvasScript* TopCanvasScript::getInstance()
{
    return instance.Get();
}

void TopCanvasScript::OnCreate() {}

void TopCanvasScript::OnStart()
{
    _model = &Model::getInstance();
    _globalModel = &Global::Model::getInstance();
    // Read once here; ShowRoundIntro picks its template from this copy and would not notice a
    // later change.
    _isBlast = _globalModel->IsBlast();
    _menuGO->SetActive(false);
    _moreGamesGO->SetActive(false);
    _homeButtonGO->setVisible(false);
    _resultsButtonGO->setVisible(false);
    const auto config = _globalModel->currentMatchConfig();
    if (config && config->GameType() == EventGameType::DailyChallenge)
        _menuButtonGO->setVisible(false);
}

bool TopCanvasScript::SettingsMenuOpen() const
{
    // The QPointer turns null when the menu item is destroyed, so a late caller such as the
    // drawer's timer gets false.
    return _menuGO && _menuGO->IsActive();
}

void TopCanvasScript::ShowMenu(std::shared_ptr<MvRoom> /*room*/)
{
    _menuGO->SetActive(true);
    bool canSkip = _model->IsItMyGo() && _model->roundStage != Model::RoundStage::submitting;
    bool canResign = true;
    const auto settings = Economy::RewardUtil::ProgressionSettings();
    // With this setting off, both skipping and resigning wait for the first chapter tutorial, and
    // missing user data counts as not done. On our turn, before submitting, an unfinished tutorial
    // turns canSkip and canResign from true to false. Without settings neither is restricted.
    if (settings && !settings->AllowSkipTutorial) {
        const auto data = UserStateUtil::Data();
        const bool done = data && data->CompletedFirstChapterTutorial;
        canSkip = canSkip && done;
        canResign = canResign && done;
    }
    _menuGO->UpdateButtons(canResign, false, canSkip);
}

void TopCanvasScript::HideMenu()
{
    _menuGO->SetActive(false);
}

bool TopCanvasScript::WantsBackKey() const
{
    return true;
}

void TopCanvasScript::OnBackKey()
{
    // The order matters: running guidance, a visible chat or a popup each swallow the press, then
    // an open menu is closed, and only a press that none of them took reaches the controller.
    if (TutorialManager::IsGuidanceRunning())
        return;
    auto* slides = SlidesScript::getInstance();
    if (slides && slides->ChatIsVisible())
        return;
    auto* popups = PopupManager::Existing();
    if (popups && popups->HasPopup())
        return;
    if (SettingsMenuOpen()) {
        HideMenu();
        return;
    }
    if (auto* controller = MatchMain::Controller::getInstance())
        controller->BackButtonClick();
}

void TopCanvasScript::ShowRoundIntro()
{
    QQmlComponent* source = _isBlast ? _roundIntroBlastSource.data() : _roundIntroSource.data();
    auto* intro = Templates::Create<RoundIntroScript>(source, this);
    intro->ShowIntro(_model->currentRound);
}

void TopCanvasScript::ShowCheer(CheerType cheerType, EventGameType eventGameType)
{
    // Leaves before an overlay is created, because CheerScript has no case for None and would log
    // it as an error.
    if (cheerType == CheerType::None)
        return;
    auto* cheer = Templates::Create<CheerScript>(_cheerSource.data(), this);
    // Behind the other overlays of the layer.
    cheer->setZ(-1);
    cheer->ShowMessageAndPlay(cheerType, eventGameType);
}

void TopCanvasScript::ShowDicaroBonus(CheerType cheerType, EventGameType eventGameType)
{
    auto* cheer = Templates::Create<CheerScript>(_dicaroBonusSource.data(), this);
    // Sibling items have z 0 unless told otherwise, so the bonus draws over them, while an
    // ordinary cheer at -1 draws under them.
    cheer->setZ(10);
    cheer->ShowMessageAndPlay(cheerType, eventGameType);
}

void TopCanvasScript::ShowBanner(QQmlComponent* source, const QVariantMap& properties)
{
    // Passed to the routine as a parameter and not as a lambda capture: the coroutine keeps its
    // own copy of a parameter, while the lambda object itself is gone once the statement ends.
    QPointer<QQuickItem> banner = Templates::Create(source, this, properties);
    // In real time, so that a paused or sped-up clock does not keep it.
    StartRoutine([](QPointer<QQuickItem> item) -> Routine {
        co_await RealSeconds(2.5);
        // Null if the banner was already destroyed during the wait.
        if (item)
            Destroy(item);
    }(banner));
}

namespace {

/// Whether the bonus was still to be had until the round that went by: the meter shows while it is.
bool BonusStillOpen()
{
    const LettaroMeterScript* meter = LettaroMeterScript::getInstance();
    return meter && meter->IsMeterActive();
}

} // namespace

void TopCanvasScript::ShowSkippedRound(bool ours)
{
    // For the opponent's round the && gives endsBonus as false without asking the meter, whatever
    // state our bonus is in.
    ShowBanner(_skipRoundSource, {{"ours", ours}, {"endsBonus", ours && BonusStillOpen()}});
}

void TopCanvasScript::ShowOutOfTime()
{
    ShowBanner(_outOfTimeSource, {{"endsBonus", BonusStillOpen()}});
}

void TopCanvasScript::ShowMoreGames()
{
    _homeButtonGO->setVisible(true);
    // Activation comes first because the drawer's routines stop while it is hidden, and
    // HideAndActivate starts a timed one.
    _moreGamesGO->SetActive(true);
    _moreGamesGO->HideAndActivate();
}

void TopCanvasScript::HideMoreGames()
{
    // Only folds the drawer; it stays active and the home button stays, unlike in
    // HideAndDeactivateMoreGames.
    if (_moreGamesGO->IsActive())
        _moreGamesGO->HideButtonClick();
}

void TopCanvasScript::HideAndDeactivateMoreGames()
{
    _homeButtonGO->setVisible(false);
    if (_moreGamesGO->IsActive()) {
        if (TutorialManager* tutorials = TutorialManager::getInstance())
            tutorials->SetFastForwardCurrentHint();
        _moreGamesGO->HideAndDeactivate();
    }
}

void TopCanvasScript::GameOver()
{
    StartRoutine(GameOverSequence());
}

Routine TopCanvasScript::GameOverSequence()
{
    _moreGamesGO->SetActive(false);
    _backButtonGO->setVisible(false);
    _menuButtonGO->setVisible(false);
    _homeButtonGO->setVisible(false);
    co_await Seconds(0.5);
    // Set after the wait, so an UpdateResultsButton call from elsewhere during that half second
    // still keeps the button hidden.
    _matchOver = true;
    UpdateResultsButton();
}

void TopCanvasScript::UpdateResultsButton()
{
    const MatchOverlayCanvasScript* overlay = MatchOverlayCanvasScript::getInstance();
    const QQuickItem* outro = overlay ? overlay->Outro() : nullptr;
    const bool noResults = overlay && overlay->EndedWithoutResults();
    // Nothing here watches the outro, so this has to be called again whenever the outro appears or
    // goes. With the match over and no overlay at all, the button shows.
    _resultsButtonGO->setVisible(_matchOver && !noResults && !(outro && outro->isVisible()));
}

void TopCanvasScript::ResultsClick()
{
    if (auto* controller = Controller::getInstance())
        controller->ResultsButtonClick();
}

void TopCanvasScript::MenuButtonClick()
{
    if (auto* controller = Controller::getInstance())
        controller->MenuClick();
}

void TopCanvasScript::BackKeyPressed()
{
    OnBackKey();
}

void TopCanvasScript::HomeClick()
{
    if (auto* controller = Controller::getInstance())
        controller->HomeButtonClick();
}

} // namespace MatchMain
