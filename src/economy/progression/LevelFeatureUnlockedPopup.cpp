/*
 * Builds one page for each unlocked event and, if wanted, one for chat, then hands the list to the
 * paging base class. The event travels as the page's custom data; EventOf unpacks it, and both the
 * page text and the jump to the event rely on that. A page without an event is the chat page.
 * Creating the chat page also opens the player's chat permission.
 */
#include "economy/progression/LevelFeatureUnlockedPopup.h"

#include "economy/progression/LevelProgress.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"

#include <QQmlComponent>

QML_TYPE(Economy::LevelFeatureUnlockedPopup, "LevelFeatureUnlockedPopupScript")

Q_DECLARE_METATYPE(std::shared_ptr<EventConfigurationBase>)

namespace Economy {

void LevelFeatureUnlockedPopup::InitializeUnlockedFeatures(
    const QList<std::shared_ptr<EventConfigurationBase>>& eventUnlocks, bool chatUnlock)
{
    // With nothing to announce, the popup closes before a page is made.
    if (eventUnlocks.isEmpty() && !chatUnlock) {
        PopupManager::Instance()->DismissPopup(this);
        return;
    }
    // The unlock flag alone is not enough: without classic games there is neither a chat page nor
    // a change of permission.
    const bool chatPage = chatUnlock && Global::Model::getInstance().HasClassicGames();
    for (const auto& event : eventUnlocks) {
        QQmlComponent* page = nullptr;
        switch (EventUtil::GetEventType(*event)) {
        case MVEventType::Highscore:
            page = _highScoreUnlockedSlide;
            break;
        case MVEventType::Showdown:
            page = _showdownUnlockedSlide;
            break;
        case MVEventType::Totaliser:
            page = _totaliserUnlockedSlide;
            break;
        case MVEventType::Journey:
            page = _journeysUnlockedSlide;
            break;
        // A type that has no page closes the whole popup and returns before Initialize.
        default:
            PopupManager::Instance()->DismissPopup(this);
            return;
        }
        auto* slide = Templates::Create<PaginatedSlide>(page, _slidesSpawnRoot);
        // The shared pointer is wrapped in a QVariant, which the metatype declaration above makes
        // possible.
        slide->SetCustomData(QVariant::fromValue(event));
        slide->SetActive(false);
        _slides.append(slide);
        _events.append(event);
    }
    if (chatPage) {
        auto* slide = Templates::Create<PaginatedSlide>(_chatUnlockedSlide.data(), _slidesSpawnRoot);
        slide->SetActive(false);
        _slides.append(slide);
        TestEnableChat();
    }
    // Runs last, once _slides holds all pages in order: events first, chat at the end.
    Initialize();
}

std::shared_ptr<EventConfigurationBase> LevelFeatureUnlockedPopup::EventOf(int page) const
{
    if (page < 0 || page >= _slides.size())
        return nullptr;
    // The chat page carries no custom data, so the conversion yields a null pointer here, just as
    // an index out of range does above.
    return _slides[page]->CustomData().value<std::shared_ptr<EventConfigurationBase>>();
}

void LevelFeatureUnlockedPopup::LoadSlide(int index)
{
    PaginatedSlidesPopup::LoadSlide(index);
    // The base class has already had the index; the check guards only the lookups below.
    if (index >= _slides.size() || index < 0)
        return;
    const auto event = EventOf(index);
    if (event) {
        if (auto* description = property("descText").value<QQuickItem*>())
            description->setProperty(
                "text", WithoutMarkup(Translate(_slides[index]->TranslationDescKey(), Translate(event->EventName))));
        // A single page has no next one, so its button gets another label.
        if (_slides.size() == 1)
            if (auto* next = property("nextButtonText").value<QQuickItem*>())
                next->setProperty("text", WithoutMarkup(Translate("notification_popup_deny")));
    }
    // Set outside the event branch, so the chat page hides the button again after an event page
    // has shown it.
    _goToEventButton->setVisible(event != nullptr);
}

void LevelFeatureUnlockedPopup::GoToEvent()
{
    // Fetched before the popups go, because it is read from this popup's pages; the shared pointer
    // then keeps the event alive for the call below.
    const auto event = EventOf(CurrentSlide());
    PopupManager::Instance()->DismissAllPopups();
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->CloseSlidesAndOpenEvent("LevelFeatureUnlockedPopup", event);
}

void LevelFeatureUnlockedPopup::TestEnableChat()
{
    const auto publicData = UserStateUtil::PublicData();
    // Only a permission of -1 is replaced, so another stored value survives, and the data is
    // written only when it changes.
    if (UserStateUtil::Data()->CurrentLevel >= LevelProgress::ChatLevelRequired() &&
        publicData->ChatPermissionLevel == -1) {
        publicData->ChatPermissionLevel = 1;
        UserStateUtil::WriteToDiskAndServer(publicData);
    }
}

} // namespace Economy
