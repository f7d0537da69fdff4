/*
 * Plays a click sound for a button, the parent item when none is set. The direction is read at
 * each click, so it may change after the start.
 */
#include "foundation/ui/ButtonAudioScript.h"

#include "engine/scene/QmlType.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/UiSound.h"

QML_TYPE(ButtonAudioScript)

void ButtonAudioScript::OnStart()
{
    if (!btn)
        btn = parentItem();
    if (!Clicks::OnClicked(btn, this, [this] { UiSound::Play(_isForwards ? "UIClickForward" : "UIClickBackward"); }))
        Faults::Report("A ButtonAudioScript needs a button with a clicked signal");
}
