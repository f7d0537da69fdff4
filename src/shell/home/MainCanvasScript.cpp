/*
 * Picks one of two home layouts at start and passes tab requests on to the bar of that layout.
 */
#include "shell/home/MainCanvasScript.h"

#include "engine/scene/QmlType.h"
#include "shell/home/TabsScript.h"
#include "shell/model/Model.h"

QML_TYPE(Default::MainCanvasScript, "HomeMainCanvas")

namespace Default {

namespace {

QPointer<MainCanvasScript> instance;

} // namespace

MainCanvasScript* MainCanvasScript::Existing()
{
    return instance;
}

QQuickItem* MainCanvasScript::GetCanvas()
{
    return instance;
}

void MainCanvasScript::OnEnable()
{
    instance = this;
}

void MainCanvasScript::OnDisable()
{
    // If another canvas has been enabled in the meantime, it has taken the place and must not be
    // cleared by the old one.
    if (instance == this)
        instance = nullptr;
}

void MainCanvasScript::OnStart()
{
    const bool blast = Global::Model::getInstance().IsBlast();
    _topBar->setVisible(!blast);
    _tabsBar->setVisible(!blast);
    _topBarBlast->setVisible(blast);
    _tabsBarBlast->setVisible(blast);
    _activeTabsBar = blast ? _tabsBarBlast : _tabsBar;
    // Only the bar in use is provided, so the widgets never reach the hidden one.
    _activeTabsBar->Provide();
    _activeTabsBar->UpdateTab(Model::View::none);
}

void MainCanvasScript::UpdateTabs(Model::View oldView)
{
    if (_activeTabsBar)
        _activeTabsBar->UpdateTab(oldView);
}

void MainCanvasScript::HomeClick()
{
    if (_activeTabsBar)
        _activeTabsBar->HomeTabClick();
}

} // namespace Default
