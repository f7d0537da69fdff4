/*
 * Plays a clip and checks on each update whether it has ended, then destroys the node. It also
 * turns the player's locale into a language code, using en_GB when there are no preferences or no
 * locale is set.
 */
#include "match/screens/overlays/SelfDestroyingOverlay.h"

#include "playerstate/records/LocaleUtil.h"
#include "shell/model/Model.h"

QString SelfDestroyingOverlay::LanguageCode()
{
    const auto preferences = Global::Model::getInstance().localPreferences();
    const auto locale = preferences && preferences->PlayerLocale != LocaleUtil::LOCALE::none
                            ? preferences->PlayerLocale
                            : LocaleUtil::LOCALE::en_GB;
    return LocaleUtil::GetSpreadsheetLanguageCode(locale);
}

void SelfDestroyingOverlay::PlayAndDestroy(const QString& clip)
{
    _playing = PlayClip(clip);
    _hasStarted = true;
}

void SelfDestroyingOverlay::OnUpdate()
{
    // Without the flag, an overlay that is still waiting for its clip would be destroyed on its
    // first update.
    if (_hasStarted && !_playing.IsPlaying())
        Destroy(this);
}
