#include "shell/popups/PopUp.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "shell/tutorial/TutorialManager.h"

#include <QMouseEvent>
#include <QTouchEvent>

QML_TYPE(PopUp)

PopUp::PopUp()
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void PopUp::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void PopUp::touchEvent(QTouchEvent* event)
{
    event->accept();
}

void PopUp::EscapeClicked()
{
    Log::Warning("Empty 'EscapeClicked' method in PopUp. Please implement properly.");
}

void PopUp::OnEnable()
{
    if (Clip open = Clip::Find(this, "Open"))
        open.Play();
}

bool PopUp::WantsBackKey() const
{
    // The back key is ignored while a tutorial runs, and by a popup that waits behind the current one.
    return isEnabled() && !TutorialManager::IsTutorialRunning();
}
