#include "shell/popups/PopupManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/widgets/ResourceController.h"
#include "shell/sound/AudioManager.h"

#include <QQmlComponent>

namespace {

QString TemplateOf(PopupTypes type)
{
    return PopupManager::POPUP_RES_DIR + EnumName(type);
}

} // namespace

void PopupManager::OnCreate()
{
    _popupContainer = Stage::At(Layer::Popups);
}

QQmlComponent* PopupManager::GetResourceOfType(PopupTypes type) const
{
    return ResourceController::Instance()->GetResource<QQmlComponent>(TemplateOf(type));
}

QQmlComponent* PopupManager::GetAndCachePrefab(PopupTypes type)
{
    if (const auto cached = _typeToPrefabCache.value(type))
        return cached;
    if (!Templates::Exists(TemplateOf(type)))
        return nullptr;
    QQmlComponent* loaded = Templates::Load(TemplateOf(type));
    _typeToPrefabCache.insert(type, loaded);
    return loaded;
}

PopUp* PopupManager::Create(PopupTypes templateKind)
{
    if (!Templates::Exists(TemplateOf(templateKind))) {
        Faults::Report("There is no popup template " + TemplateOf(templateKind));
        return nullptr;
    }
    return Templates::Create<PopUp>(GetResourceOfType(templateKind), _popupContainer);
}

bool PopupManager::ShowPopup(PopupTypes type, PopUp*& instance)
{
    QQmlComponent* source = GetAndCachePrefab(type);
    if (!source)
        return false;
    instance = Templates::Create<PopUp>(source, _popupContainer);
    CheckDisplayPopup(instance, type, false);
    return true;
}

void PopupManager::CheckDisplayPopup(PopUp* newPopup, PopupTypes popupType, bool forceActive)
{
    if (_currentPopup.popup && !forceActive) {
        _popupQueue.enqueue({newPopup, popupType});
        SetPopupActive(newPopup, false);
        // TODO(AnalyticsInterface): OnOpenPopup(popupType)
        return;
    }
    if (_currentPopup.popup)
        _popupQueue.enqueue(_currentPopup); // the displaced popup stays in sight
    _currentPopup = {newPopup, popupType};
    _currentPopupType = popupType;
    if (popupType == PopupTypes::Shop) {
        // TODO(AnalyticsInterface): OnShopOpened(true, false), opened from a popup
    }
    SetPopupActive(newPopup, true);
    OnPopupDisplayed.Raise(popupType);
    // TODO(AnalyticsInterface): OnOpenPopup(popupType)
}

void PopupManager::DismissPopup()
{
    const PopupTypes kind = _currentPopup.popup ? _currentPopupType : PopupTypes::None;
    if (_currentPopup.popup)
        Destroy(_currentPopup.popup);
    _currentPopup = {};
    _currentPopupType = PopupTypes::None;

    if (_popupQueue.isEmpty()) {
        OnPopupDismissed.Raise(kind);
        OnLastPopupDismissed.Raise(kind);
    } else {
        _currentPopup = _popupQueue.dequeue();
        _currentPopupType = _currentPopup.type;
        SetPopupActive(_currentPopup.popup, true);
        OnPopupDismissed.Raise(kind);
    }

    switch (kind) {
    case PopupTypes::LevelUp:
    case PopupTypes::LevelUp_Blast:
        // TODO(ProgressionManager): CashOutLevelRewards(no observed reward, cash-out level 0)
        break;
    case PopupTypes::CurrencyChestPopup:
        // TODO(RewardManager): raise RewardUiUpdated(RewardLocation::PvpChest) when it has listeners
        break;
    case PopupTypes::DailyReward:
        // TODO(RewardManager): raise RewardUiUpdated(RewardLocation::Shop) when it has listeners
        break;
    default:
        break;
    }
}

void PopupManager::DismissAllPopups()
{
    while (_currentPopup.popup || !_popupQueue.isEmpty())
        DismissPopup();
}

bool PopupManager::HasPopup() const
{
    return !_currentPopup.popup.isNull();
}

bool PopupManager::HasPopupTypeActive(PopupTypes popupType) const
{
    if (_currentPopupType == popupType)
        return true;
    return std::ranges::any_of(_popupQueue, [&](const Entry& entry) { return entry.type == popupType; });
}

bool PopupManager::IsPopupQueued(PopupTypes popupType) const
{
    return std::ranges::any_of(_popupQueue, [&](const Entry& entry) { return entry.type == popupType; });
}

void PopupManager::SetPopupActive(PopUp* popup, bool active)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound("PopupAppear", AudioSourceChannel::Primary);
    if (popup)
        popup->SetActive(active);
}
