/*
 * Runs the home tab bar and offers it to other widgets as the HomeTabs service. A click goes to
 * the home controller, which may refuse it; the bar then compares the view before the click with
 * the one in the model and moves its highlight only if they differ. Apart from that, a bar that
 * has a reward tile keeps it showing the equipped tile, through subscriptions held while it is
 * enabled.
 */
#include "shell/home/TabsScript.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Services.h"
#include "engine/motion/Tween.h"
#include "engine/scene/QmlType.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/home/DefaultController.h"
#include "shell/home/header/HeaderSources.h"

QML_TYPE(TabsScript)

namespace {

/// The home tabs as the widgets see them: the bar in use and the home controller.
class BarHomeTabs : public HomeTabs {
public:
    explicit BarHomeTabs(TabsScript* bar) : _bar(bar) {}
    int CurrentView() const override { return int(Default::Model::getInstance().currentView()); }
    QList<int> GetViewsOrder() const override
    {
        QList<int> order;
        if (_bar)
            for (const Default::Model::View view : _bar->GetViewsOrder())
                order.append(int(view));
        return order;
    }
    void ChangeToView(int view) override
    {
        if (_bar)
            _bar->ChangeToView(Default::Model::View(view));
    }

private:
    // The service is shared and may be held longer than the bar lives. Once the bar is gone this
    // pointer is null, the order comes back empty and a change of view does nothing.
    QPointer<TabsScript> _bar;
};

} // namespace

QQmlListProperty<Tabs> TabsScript::TabList()
{
    return QQmlListProperty<Tabs>(this, &_tabs);
}

void TabsScript::Provide()
{
    // Made once and kept, so a repeated call provides the same object and OnDestroy can withdraw
    // it by its address.
    if (!_homeTabs)
        _homeTabs = std::make_shared<BarHomeTabs>(this);
    Services::Provide<HomeTabs>(_homeTabs);
}

void TabsScript::OnEnable()
{
    // A bar without a reward tile has nothing to keep up to date, so it subscribes to nothing.
    if (!_rewardTile)
        return;
    ShowEquippedTile();
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->EquippedTileChanged.Subscribe(this, &TabsScript::ShowEquippedTile);
    if (const auto store = UserStateUtil::PublicPersistedData())
        store->OnUpdated.Subscribe(this, [this](const std::shared_ptr<MvPublicUserStateData>& data) {
            // The store also updates for other reasons, so the tile is redrawn only when a tile is
            // named and it is not the one already shown.
            if (data && !data->CurrentTileback.isEmpty() && _rewardTile &&
                data->CurrentTileback != _rewardTile->CurrentTile())
                ShowEquippedTile();
        });
}

void TabsScript::OnDisable()
{
    if (const auto store = UserStateUtil::PublicPersistedData())
        store->OnUpdated.Unsubscribe(this);
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->EquippedTileChanged.Unsubscribe(this);
}

void TabsScript::OnDestroy()
{
    if (_homeTabs) {
        // The widgets keep their subscriptions to the event until they go, so it is withdrawn with the bar.
        Services::Withdraw<HomeTabs>(_homeTabs.get());
    }
}

void TabsScript::ShowEquippedTile()
{
    HeaderSources::ShowEquippedTile(_rewardTile);
}

void TabsScript::TabClicked(Tabs* tab)
{
    if (tab)
        ChangeToView(Default::Model::View(tab->View()));
}

void TabsScript::ChangeToView(Default::Model::View view)
{
    if (view == Default::Model::View::shop)
        AnalyticsInterface::OnShopOpened(false, true);
    // Read before the click is passed on, because the controller overwrites it. From home (3) to
    // shop (5), UpdateTab(3) finds 5 in the model and moves the highlight. If the view was locked
    // the model still says 3, and nothing moves.
    const Default::Model::View old = Default::Model::getInstance().currentView();
    if (Default::Controller* controller = Default::Controller::getInstance())
        controller->TabClicked(view);
    UpdateTab(old);
}

void TabsScript::ShopClicked()
{
    // Repeats the steps of ChangeToView instead of calling it, since that would report the opening
    // a second time, with the flag for a tab click.
    AnalyticsInterface::OnShopOpened(false, false);
    const Default::Model::View old = Default::Model::getInstance().currentView();
    if (Default::Controller* controller = Default::Controller::getInstance())
        controller->TabClicked(Default::Model::View::shop);
    UpdateTab(old);
}

void TabsScript::HomeTabClick()
{
    // The home tab is found by its object name, so the template must keep that name; without it
    // the call does nothing.
    for (const Tabs* tab : std::as_const(_tabs))
        if (tab->objectName() == "HomeTab") {
            ChangeToView(Default::Model::View(tab->View()));
            return;
        }
}

QList<Default::Model::View> TabsScript::GetViewsOrder() const
{
    QList<Default::Model::View> order;
    for (const Tabs* tab : _tabs)
        order.append(Default::Model::View(tab->View()));
    return order;
}

void TabsScript::UpdateTab(Default::Model::View oldView)
{
    const Default::Model::View current = Default::Model::getInstance().currentView();
    // Passing none as the old view gets past this check whenever a view is chosen, which is how
    // the bar is set up at the start.
    if (oldView == current)
        return;
    for (Tabs* tab : std::as_const(_tabs))
        SetTab(tab, Default::Model::View(tab->View()) == current);
}

// Moves one tab to its highlighted or its resting look. The resting values come from the tab's
// stored initial ones and not from where the item is now, so a tab switched in mid-animation still
// ends in the right place. Parts that a tab lacks are skipped.
void TabsScript::SetTab(Tabs* tab, bool highlighted)
{
    if (QQuickItem* layout = tab->Layout())
        Tween::Property(layout, "implicitWidth", highlighted ? 250.0 : 200.0, _tweenDuration);
    if (QQuickItem* image = tab->MyImage())
        Tween::Property(image, "color", highlighted ? tab->HighlightColor() : tab->DefaultColor(), _tweenDuration);
    if (QQuickItem* icon = tab->MyIcon()) {
        Tween::Scale(icon, highlighted ? tab->TweenScale() : tab->InitialIconScale(), tab->ScaleTweenDuration());
        Tween::Move(icon, highlighted ? tab->TweenPosition() : tab->InitialIconPosition(),
                    tab->PositionTweenDuration());
    }
    if (QQuickItem* alert = tab->Alert()) {
        Tween::Scale(alert, highlighted ? tab->AlertTweenScale() : tab->InitialAlertScale(), tab->ScaleTweenDuration());
        Tween::Move(alert, highlighted ? tab->AlertTweenPosition() : tab->InitialAlertPosition(),
                    tab->PositionTweenDuration());
    }
    if (QQuickItem* text = tab->MyText())
        text->setProperty("color", highlighted ? tab->TextHighlightColor() : tab->TextDefaultColor());
}
