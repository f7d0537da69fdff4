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

using BusySpinner::HideSpinner;
using BusySpinner::ShowSpinner;

} // namespace SocialScreens
