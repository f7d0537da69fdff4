/*
 * Turns app links into stored "Type/target/modifier" entries and opens the place that one of them
 * names. A link from the SDK goes through ReadLink into the save data, and ConsumeAppLink later
 * takes the first entry that IsValid accepts and hands it to CarryOut. IsValid leaves what it
 * found in member fields that CarryOut reads, so the two must run in turn for the same entry.
 * While an entry is carried out, _handlingLink keeps links that arrive from the SDK from being
 * read.
 */
#include "social/applinks/SocialAppLinkReceiver.h"

#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "events/runtime/EventController.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "match/session/MatchController.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "social/applinks/AppLinkSdk.h"

namespace {

/// A name of E in any case; numbers are not names.
template <class E>
std::optional<E> ParseName(const QString& text)
{
    // A text such as "5" converts to a number and is refused before ParseEnum sees it, so a link
    // can name a value only in words.
    bool number = false;
    text.toLongLong(&number);
    return number ? std::nullopt : ParseEnum<E>(text);
}

AppLinkSdk* Sdk()
{
    return Services::Find<AppLinkSdk>();
}

} // namespace

void SocialAppLinkReceiver::Init()
{
    // Until this is set, OnPause ignores a return to the game.
    _initialised = true;
    CheckLinks();
}

void SocialAppLinkReceiver::CheckLinks()
{
    CheckDeferredLink();
    CheckLaunchLink();
}

void SocialAppLinkReceiver::OnPause(bool paused)
{
    // Going to the background ends any handling, so the link that brings the game back is not
    // turned away. Only the launch link is asked for again on return; the deferred one is fetched
    // by CheckLinks alone.
    if (paused)
        _handlingLink = false;
    else if (_initialised)
        CheckLaunchLink();
}

void SocialAppLinkReceiver::CheckDeferredLink()
{
    AppLinkSdk* sdk = Sdk();
    if (!sdk) {
        // With no SDK there is nothing to wait for, so the check counts as done and CheckedLinks
        // can still become true.
        _deferredChecked = true;
        return;
    }
    // The link is only stored here; unlike a launch link it waits for the next ConsumeAppLink
    // call. The flag is set after reading, so once CheckedLinks is true a readable link is already
    // in the save data.
    sdk->FetchDeferredAppLink().Then(this, [this](const QString& link) {
        if (!link.isEmpty() && !_handlingLink)
            ReadLink(link, false);
        _deferredChecked = true;
    });
}

void SocialAppLinkReceiver::CheckLaunchLink()
{
    AppLinkSdk* sdk = Sdk();
    if (!sdk) {
        _applinkChecked = true;
        return;
    }
    sdk->GetAppLink().Then(this, [this](const QString& link) {
        if (!link.isEmpty() && !_handlingLink) {
            ReadLink(link, true);
            // Before the first outside call of ConsumeAppLink the link just stays stored.
            // Afterwards one entry is opened at once, and as the search starts at the oldest, an
            // older valid entry goes before this link.
            if (_canConsumeAppLinks)
                ConsumeAppLink();
        }
        _applinkChecked = true;
        // The SDK is looked up afresh because the answer may come later than the request. Without
        // the clearing, DesktopAppLinkSdk would hand out the same link at the next resume.
        if (AppLinkSdk* sdk = Sdk())
            sdk->ClearAppLink();
    });
}

void SocialAppLinkReceiver::ReadLink(const QString& link, bool launchLink)
{
    if (launchLink)
        Log::Info("Check regular: {0}", link);
    if (link.isEmpty() || !link.contains(LinkPrefix) || link == _previousLink)
        return;
    // Remembered before it is parsed, so a link that turns out unreadable is not tried again
    // either when it comes twice in a row.
    _previousLink = link;
    QString rest = link.mid(LinkPrefix.size());
    if (launchLink) {
        const qsizetype query = link.indexOf('?');
        if (query < 0)
            return;
        rest = link.left(query).mid(LinkPrefix.size());
    }
    // With "event/Journey/Summer" left after the prefix, the slash is at 5, the type text is
    // "event" and the stored entry becomes "Event/Journey/Summer". A type with no slash after it
    // is dropped.
    const qsizetype slash = rest.indexOf('/');
    if (slash < 0)
        return;
    const auto type = ParseName<DynamicLinkTypes>(rest.left(slash));
    if (!type)
        return;
    SaveDataManager* save = SaveDataManager::Instance();
    const auto links = save->AppLinks();
    // EnumName gives the type its one exact spelling, which ConsumeAppLink demands when it reads
    // the entry back.
    links->append(EnumName(*type) + "/" + rest.mid(slash + 1));
    save->SaveAppLinks(links);
    Log::Info("Save app link, current stored link count: {0}", links->size());
}

bool SocialAppLinkReceiver::ConsumeAppLink()
{
    // Set even when nothing is stored, since this call is what lets CheckLaunchLink open links on
    // arrival.
    _canConsumeAppLinks = true;
    SaveDataManager* save = SaveDataManager::Instance();
    const auto links = save->AppLinks();
    if (links->isEmpty())
        return false;
    qsizetype handled = -1;
    for (qsizetype index = 0; index < links->size() && handled < 0; ++index) {
        const QString& entry = links->at(index);
        const qsizetype slash = entry.indexOf('/');
        const QString typeText = slash < 0 ? entry : entry.left(slash);
        // "Event/Journey/Summer" gives the target "Journey" and the modifier "Summer". Only the
        // first two slashes split, so a modifier keeps any later ones.
        QString target = slash < 0 ? QString() : entry.mid(slash + 1);
        QString modifier;
        if (const qsizetype inner = target.indexOf('/'); inner >= 0) {
            modifier = target.mid(inner + 1);
            target = target.left(inner);
        }
        const auto type = ParseName<DynamicLinkTypes>(typeText);
        // An entry that cannot be resolved now is stepped over but stays stored, so a later call
        // can try it again.
        if (!type || EnumName(*type) != typeText || !IsValid(*type, target, modifier))
            continue;
        _handlingLink = true;
        CarryOut(*type, target);
        handled = index;
    }
    if (handled < 0)
        return false;
    Log::Info("Remove link from saved links: {0}", links->at(handled));
    // The entry goes even if CarryOut found nothing to open, such as an event type with no active
    // event; otherwise it would be picked first again at the next call.
    links->removeAt(handled);
    save->SaveAppLinks(links);
    if (links->isEmpty())
        Log::Info("No stored links");
    for (const QString& stored : std::as_const(*links))
        Log::Info("Stored link: {0}", stored);
    return true;
}

// Null when no active event has the set, and also when the event found is not a journey, because
// the cast then fails. The tile popups are then given no event.
std::shared_ptr<JourneysEventConfiguration>
SocialAppLinkReceiver::CurrentJourneyOf(const Economy::ThemedUnlockableSet& set) const
{
    const auto active = EventsRuntime().ActiveEvents();
    const QString eventId = Economy::RewardUtil::GetCurrentEventForThemedSet(set, active);
    if (eventId.isEmpty())
        return nullptr;
    return std::dynamic_pointer_cast<JourneysEventConfiguration>(EventUtil::GetEventFromID(eventId, active));
}

// Fields that belong to other link types keep their values from earlier entries, so CarryOut may
// read only those of its own type.
bool SocialAppLinkReceiver::IsValid(DynamicLinkTypes type, const QString& target, const QString& modifier)
{
    switch (type) {
    case DynamicLinkTypes::Event: {
        const auto eventType = ParseName<MVEventType>(target);
        if (!eventType) {
            Log::Info("Couldn't parse event type, target: {0}", target);
            return false;
        }
        _eventType = *eventType;
        // A missing or unknown theme does not refuse the link; None makes CarryOut accept any
        // event of the type.
        _eventTheme = ParseName<JourneysTheme>(modifier).value_or(JourneysTheme::None);
        return true;
    }
    case DynamicLinkTypes::Slide: {
        const auto slide = ParseName<SlideType>(target);
        if (!slide)
            return false;
        _slideType = *slide;
        return true;
    }
    case DynamicLinkTypes::Tile: {
        // A journey found for an earlier link must not follow a tile that no journey offers.
        _unlockableTileEvent = nullptr;
        _unlockableTile = Economy::RewardUtil::GetUnlockable(
            Economy::RewardTerms::GetFullRewardID(Economy::RewardTerms::PREFIX_ID_TILEBACK, target));
        if (_unlockableTile)
            if (const auto set = Economy::RewardUtil::GetThemedSetFromUnlockable(_unlockableTile->UnlockableID()))
                _unlockableTileEvent = CurrentJourneyOf(*set);
        return _unlockableTile != nullptr;
    }
    case DynamicLinkTypes::TileFamily: {
        // The Tile case uses the same field, so a journey left by an earlier link is dropped
        // before the lookup.
        _unlockableTileEvent = nullptr;
        _tileFamily = Economy::RewardUtil::GetThemedSet(
            Economy::RewardTerms::GetFullRewardID(Economy::RewardTerms::PREFIX_ID_THEMED_SET, target));
        if (_tileFamily)
            _unlockableTileEvent = CurrentJourneyOf(*_tileFamily);
        return _tileFamily != nullptr;
    }
    // No target is resolved for these types, so ConsumeAppLink moves on to the next stored entry.
    case DynamicLinkTypes::Invite:
    case DynamicLinkTypes::Challenge:
    case DynamicLinkTypes::Promo:
    case DynamicLinkTypes::InstantsOnlyBlockInvite:
        return false;
    }
    return false;
}

void SocialAppLinkReceiver::CarryOut(DynamicLinkTypes type, const QString& target)
{
    switch (type) {
    case DynamicLinkTypes::Event: {
        Log::Info("Try load event: {0}", target);
        // None is itself a name of the enum, so a target spelled that way gets past IsValid and is
        // stopped here.
        if (_eventType == MVEventType::None) {
            Log::Info("No event config");
            break;
        }
        QList<std::shared_ptr<EventConfigurationBase>> events;
        for (const auto& event : EventsRuntime().ActiveEvents())
            if (event && EventUtil::GetEventType(*event) == _eventType)
                events.append(event);
        if (events.isEmpty())
            break;
        if (_eventTheme != JourneysTheme::None) {
            QList<std::shared_ptr<EventConfigurationBase>> themed;
            for (const auto& event : std::as_const(events))
                if (const auto journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(event);
                    journey && journey->Theme == _eventTheme)
                    themed.append(event);
            // The theme is a preference, not a condition: if no active event has it, the events of
            // the right type stay and the first of them is opened.
            if (!themed.isEmpty())
                events = themed;
        }
        if (SlidesScript* slides = SlidesScript::getInstance())
            slides->CloseAllSlides();
        MatchController::SetEvent(events.first());
        EventController::getInstance()->EventPanelClicked("AppLink");
        break;
    }
    case DynamicLinkTypes::Slide:
        Log::Info("Try load slide: {0}", target);
        if (_slideType == SlideType::None) {
            Log::Info("No slide to load");
            break;
        }
        if (SlidesScript* slides = SlidesScript::getInstance())
            slides->DisplaySlideFromType(_slideType);
        break;
    case DynamicLinkTypes::Tile:
        Log::Info("Try load tile popup: {0}", target);
        if (!_unlockableTile) {
            Log::Info("Couldn't find tile to load");
            break;
        }
        PopupManager::Instance()->ShowTileAlbumPopup(_unlockableTile, _unlockableTileEvent);
        break;
    case DynamicLinkTypes::TileFamily:
        Log::Info("Try load tile family: {0}", target);
        if (!_tileFamily) {
            Log::Info("Couldn't find tile family to load");
            break;
        }
        PopupManager::Instance()->ShowTileThemedSetPopup(_tileFamily, _unlockableTileEvent);
        break;
    default:
        break;
    }
    // The cases leave by break and not by return so that this runs on each path. Left set, the
    // flag would turn away new links until the game is next paused.
    _handlingLink = false;
}
