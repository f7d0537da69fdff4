/*
 * Sets which menu buttons can be used and passes each click on to the match controller, or to the
 * top canvas for closing. The menu holds no match state of its own, and a click does nothing when
 * its target does not exist.
 */
#include "match/screens/frame/InGameMenuScript.h"

#include "engine/scene/QmlType.h"
#include "match/scene/Controller.h"
#include "match/screens/frame/TopCanvasScript.h"

QML_TYPE(InGameMenuScript)

InGameMenuScript::InGameMenuScript(QQuickItem* parent) : Node(parent) {}

void InGameMenuScript::UpdateButtons(bool canResign, bool canResignBlock, bool canSkip)
{
    _resignButton->setEnabled(canResign);
    _skipButton->setEnabled(canSkip);
    // Hidden when not allowed, while the other two stay in view and are only disabled.
    _resignReportButton->setVisible(canResignBlock);
}

void InGameMenuScript::ResignClick()
{
    // The flag tells a plain resign from one that also reports the opponent.
    if (auto* controller = MatchMain::Controller::getInstance())
        controller->ResignClicked(false);
}

void InGameMenuScript::ResignReportClick()
{
    if (auto* controller = MatchMain::Controller::getInstance())
        controller->ResignClicked(true);
}

void InGameMenuScript::SkipClick()
{
    if (auto* controller = MatchMain::Controller::getInstance())
        controller->SkipThisRoundClicked();
}

void InGameMenuScript::CloseClick()
{
    if (auto* top = MatchMain::TopCanvasScript::getInstance())
        top->HideMenu();
}
