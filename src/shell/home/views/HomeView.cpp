/*
 * Shows the explanation while the match container holds no tiles and passes button taps on to the
 * home controller or the slides. The check runs at the start and after each refresh of the backend
 * or the friends list, until the page is destroyed.
 */
#include "shell/home/views/HomeView.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "match/lists/TileSorterUtil.h"
#include "multiplayer/adapter/MvBackend.h"
#include "shell/home/DefaultController.h"
#include "shell/slides/SlidesScript.h"
#include "social/friends/FriendsListController.h"

QML_TYPE(HomeView)

void HomeView::OnCreate()
{
    // The button is known only as a QQuickItem, so its clicked signal is found by name at run
    // time; a wrong name gives a warning then, not a build error.
    connect(_startNewGameButton, SIGNAL(clicked()), this, SLOT(CreateGameClick()));
}

void HomeView::OnStart()
{
    Log::Info("[HomeView] Start");
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Subscribe(this, &HomeView::ShowEmptyGamesMessage);
    if (auto* friends = Global::FriendsListController::Instance())
        friends->friendsRefreshed.Subscribe(this, [this](bool) { ShowEmptyGamesMessage(); });
    // A refresh that came before the subscriptions is not repeated, so the first state is worked
    // out here.
    ShowEmptyGamesMessage();
}

void HomeView::OnDestroy()
{
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Unsubscribe(this);
    if (auto* friends = Global::FriendsListController::Existing())
        friends->friendsRefreshed.Unsubscribe(this);
}

void HomeView::ShowEmptyGamesMessage()
{
    // The match list fills the container; it redraws at the same refresh, before this.
    _emptyListExplanation->setVisible(TileSorterUtil::GetTileItemsAsList(_yourGamesContainer).isEmpty());
}

void HomeView::CreateGameClick()
{
    if (Default::Controller* controller = Default::Controller::getInstance())
        controller->ShowCreateGame();
}

void HomeView::SettingsClicked()
{
    // The slides are looked up at each tap, and without them the tap does nothing.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowSettings();
}

void HomeView::CollectionsClicked()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowTilesHub();
}

void HomeView::ChatClicked()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowChat();
}

void HomeView::AlertCallback()
{
    Log::Info("callback!");
}
