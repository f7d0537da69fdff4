/*
 * Fills a hub banner from a themed set and an event id, and hands the set, with the journey it
 * found, to the set's popup. An active journey gives the set's name and a last day; without one
 * the banner says the set is coming soon. Initialize must run before the button handler, which
 * passes on what it stored.
 */
#include "economy/tileshub/ThemedSetItem.h"

#include "economy/rewards/ThemedUnlockableSet.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "foundation/core/DateTimeExtensions.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Economy::ThemedSetItem, "ThemedSetItem")

namespace Economy {

void ThemedSetItem::Initialize(std::shared_ptr<ThemedUnlockableSet> themedSet, const QString& availableInEventID)
{
    _themedSet = std::move(themedSet);
    _backgroundImage->setProperty("name", _themedSet->CollectionBanner);
    if (_themedSet->BackgroundGradient.size() >= 2)
        setProperty("colors",
                    QVariantList{_themedSet->BackgroundGradient.first(), _themedSet->BackgroundGradient.last()});
    // The rank follows the id alone: an id whose journey is not active yet still gets 0, although
    // the banner ends with the soon text below.
    if (!availableInEventID.isEmpty()) {
        _sortingIndex = 0;
        _mainText->setProperty("text", _themedSet->TranslatedNamePrefix().toUpper());
        const auto events = EventUtil::GetAllEventsFromID(availableInEventID, EventsRuntime().AllEvents());
        for (const auto& event : events.value_or(QList<std::shared_ptr<EventConfigurationBase>>())) {
            auto journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(event);
            if (!journey || !EventUtil::IsJourney(*journey) || !journey->IsActive())
                continue;
            _availableInJourneys = journey;
            // One second back, so that an end at midnight on the 10th shows the 9th.
            const DateTime lastDay = journey->GetFinalEndDate().AddSeconds(-1);
            _subText->setProperty("text", Translate("themed_set_availability_until",
                                                    DateTimeExtensions::ToShortDateStringCultureDependent(lastDay)));
            _subText->setVisible(true);
            return;
        }
    } else {
        _sortingIndex = 1;
    }
    // Reached without an id, and also when no event passed the test above; the text then replaces
    // the name set before the loop.
    _mainText->setProperty("text", Translate("themed_set_availability_soon").toUpper());
    _subText->setVisible(false);
}

void ThemedSetItem::Button_GoToThemedSetScreen()
{
    PopupManager::Instance()->ShowTileThemedSetPopup(_themedSet, _availableInJourneys);
}

} // namespace Economy
