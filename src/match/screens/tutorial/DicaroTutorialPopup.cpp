/*
 * Finds the two pictures of the player's language in a list and leads the popup from its first
 * page to its second and then to its close. The continued flag is the only page state.
 */
#include "match/screens/tutorial/DicaroTutorialPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "match/screens/overlays/SelfDestroyingOverlay.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(DicaroTutorialPopup)

void DicaroTutorialPopup::OnStart()
{
    const QString code = SelfDestroyingOverlay::LanguageCode();
    const QString one = "DicaroTutorial_01_" + code;
    const QString two = "DicaroTutorial_02_" + code;
    QString first;
    QString second;
    for (const QString& image : _images) {
        // A picture's name is its last path part.
        const QString name = image.section('/', -1);
        // With the code "en", "ui/DicaroTutorial_01_en" is page one; a name with a file ending
        // would not match.
        if (name == one)
            first = image;
        else if (name == two)
            second = image;
    }
    // Both pictures or neither: with one missing, the pages keep what they had.
    if (first.isEmpty() || second.isEmpty()) {
        Log::Warning("One of 2 LOCALIZED images on DicaroTutorialPopup could not be found.");
        return;
    }
    SetPages(first, second);
}

void DicaroTutorialPopup::SetPages(const QString& one, const QString& two)
{
    _pageOneImage = one;
    _pageTwoImage = two;
    emit changed();
}

void DicaroTutorialPopup::ContinueTutorial()
{
    PlayClip("Dicarotutorial02");
    _continuedTutorial = true;
    emit changed();
}

void DicaroTutorialPopup::EscapeClicked()
{
    // The first escape turns the page, the second closes the popup.
    if (_continuedTutorial)
        DismissPopup();
    else
        ContinueTutorial();
}

void DicaroTutorialPopup::DismissPopup()
{
    if (auto* popups = PopupManager::Existing())
        popups->DismissPopup();
}
