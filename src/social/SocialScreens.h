#pragma once

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"

#include <QQuickItem>

/// What the social screens share: the account module and the busy spinner.
namespace SocialScreens {

/// Null without a backend.
inline UserMethods* Account()
{
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<UserMethods>() : nullptr;
}

inline void ShowSpinner()
{
    if (SpinnerCanvasScript* spinner = SpinnerCanvasScript::Instance())
        spinner->ShowSpinner();
}

inline void HideSpinner()
{
    if (SpinnerCanvasScript* spinner = SpinnerCanvasScript::Instance())
        spinner->HideSpinner();
}

/// Shows or hides a part of a template that may be missing.
inline void SetVisible(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

} // namespace SocialScreens
