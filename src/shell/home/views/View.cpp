/*
 * Handles the back key for a home tab. The key is taken only when no slide, popup or tutorial
 * guidance is in front; a showing cross-promotion is then closed first, and only after that does
 * the view quit the application or switch to the home tab.
 */
#include "shell/home/views/View.h"

#include "crosspromo/CrossPromoApi.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "shell/home/DefaultController.h"
#include "shell/home/MainCanvasScript.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(View, "HomeTabView")

void View::OnViewLoaded()
{
    Log::Info("{0} view loaded", ToText(_viewType));
}

bool View::WantsBackKey() const
{
    const SlidesScript* slides = SlidesScript::getInstance();
    const PopupManager* popups = PopupManager::Existing();
    return (!slides || slides->isEmpty()) && !(popups && popups->HasPopup()) && !TutorialManager::IsGuidanceRunning();
}

void View::OnBackKey()
{
    if (CrossPromo::CrossPromoApi* crossPromo = CrossPromo::CrossPromoApi::Live();
        crossPromo && crossPromo->IsShowing()) {
        crossPromo->Dismiss();
        return;
    }
    if (QuitsOnBack()) {
        Application::Quit();
        return;
    }
    Default::Controller* controller = Default::Controller::getInstance();
    if (!controller)
        return;
    // Read before the click is passed on, so that UpdateTabs gets the view that was current when
    // back was pressed.
    const Default::Model::View previous = Default::Model::getInstance().currentView();
    controller->TabClicked(Default::Model::View::home);
    if (Default::MainCanvasScript* canvas = Default::MainCanvasScript::Existing())
        canvas->UpdateTabs(previous);
}
