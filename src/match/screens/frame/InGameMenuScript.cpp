#include "match/screens/frame/InGameMenuScript.h"

#include "engine/scene/QmlType.h"
#include "match/screens/frame/TopCanvasScript.h"

QML_TYPE(InGameMenuScript)

InGameMenuScript::InGameMenuScript(QQuickItem* parent) : Node(parent) {}

void InGameMenuScript::UpdateButtons(bool canResign, bool canResignBlock, bool canSkip)
{
    _resignButton->setEnabled(canResign);
    _skipButton->setEnabled(canSkip);
    _resignReportButton->setVisible(canResignBlock);
}

void InGameMenuScript::ResignClick()
{
    // TODO(MatchMain::Controller): _controller->ResignClicked().
}

void InGameMenuScript::SkipClick()
{
    // TODO(MatchMain::Controller): _controller->SkipClicked().
}

void InGameMenuScript::CloseClick()
{
    if (auto* top = MatchMain::TopCanvasScript::getInstance())
        top->HideMenu();
}
