/*
 * On enabling, hides the parent item if CompletedGameTutorial is still unset; nothing here shows
 * it again once that flag is set.
 */
#include "shell/tutorial/TutorialConditionalObject.h"

#include "engine/scene/QmlType.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

QML_TYPE(TutorialConditionalObject)

void TutorialConditionalObject::OnEnable()
{
    if (_disableOnGameTutorial && !UserStateUtil::Data()->CompletedGameTutorial)
        if (QQuickItem* control = parentItem())
            control->setVisible(false);
}
