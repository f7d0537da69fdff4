/*
 * Drives the more-games drawer, which is either open with its suggestions or folded to its show
 * button. _poppedUp records which, and _pending holds the timed step under way, be it the delayed
 * opening or the end of a fold.
 */
#include "match/screens/overlays/MoreGamesScript.h"

#include "engine/scene/QmlType.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(MoreGamesScript)

void MoreGamesScript::StartRandomAsyncMatchClick()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (auto* matches = MatchController::getInstance())
        matches->StartRandomAsyncMatch(StartLocation::MoreGamesPopup, StartState::Random);
}

void MoreGamesScript::HideAndActivate()
{
    _showButton->setVisible(false);
    _suggestionsContainer->setVisible(false);
    // Stopping first means a second call restarts the one-second wait instead of opening the
    // drawer twice.
    _pending.Stop();
    _pending = After(1, [this] {
        ShowButtonClick();
        auto* slides = SlidesScript::getInstance();
        const bool slideOpen = slides && !slides->isEmpty();
        auto* top = MatchMain::TopCanvasScript::getInstance();
        const bool menuOpen = top && top->SettingsMenuOpen();
        // The hint is left out while a slide or the menu is open; the drawer itself opens
        // regardless.
        if (!slideOpen && !menuOpen) {
            if (TutorialManager* tutorials = TutorialManager::getInstance();
                tutorials && !tutorials->IsHandyHintRunning())
                tutorials->UpdateHandyHint("MoreGames", 1, false, true, UserStateUtil::Data());
        }
    });
}

void MoreGamesScript::ShowButtonClick()
{
    _showButton->setVisible(false);
    _suggestionsContainer->setVisible(true);
    AudioManager::Play("GameSuggestions_ON");
    _poppedUp = true;
    emit changed();
}

void MoreGamesScript::HideButtonClick()
{
    // A drawer that is already folded makes no second sound and starts no new timer.
    if (!_poppedUp)
        return;
    _showButton->setVisible(true);
    AudioManager::Play("GameSuggestions_OFF");
    _poppedUp = false;
    emit changed();
    _pending.Stop();
    // The container outlives the changed signal by 0.33 seconds, leaving time for a closing
    // movement.
    _pending = After(0.33, [this] { _suggestionsContainer->setVisible(false); });
}

void MoreGamesScript::HideAndDeactivate()
{
    // Drops an opening still waiting, so it cannot run after the drawer is gone.
    _pending.Stop();
    if (!_poppedUp) {
        SetActive(false);
        return;
    }
    AudioManager::Play("GameSuggestions_OFF");
    _poppedUp = false;
    emit changed();
    // The drawer's own routines stop when it is hidden, so the wait belongs to the layer above it.
    QPointer<MoreGamesScript> self = this;
    // Without a parent the drawer has to own the wait itself.
    Routines::After(parentItem() ? static_cast<QObject*>(parentItem()) : static_cast<QObject*>(this), 0.33, [self] {
        if (self)
            self->SetActive(false);
    });
}
