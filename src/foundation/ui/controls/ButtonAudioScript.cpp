#include "foundation/ui/controls/ButtonAudioScript.h"

#include "engine/scene/QmlType.h"
#include "foundation/ui/controls/Clicks.h"
#include "foundation/ui/neighbours/UiSound.h"

QML_TYPE(ButtonAudioScript)

void ButtonAudioScript::OnStart()
{
    // Inside a kit button it sits in the button's content, so the button is the nearest item above that clicks.
    for (QQuickItem* above = parentItem(); !btn && above; above = above->parentItem())
        if (above->metaObject()->indexOfSignal("clicked()") >= 0)
            btn = above;
    if (!Clicks::OnClicked(btn, this, [this] { UiSound::Play(_isForwards ? "UIClickForward" : "UIClickBackward"); }))
        Faults::Report("A ButtonAudioScript needs a button with a clicked signal");
}
