/*
 * Links the advertisement card to the service, which does the timing; without a service, taps do
 * nothing.
 */
#include "platform/AdPlaybackScreen.h"

#include "engine/scene/QmlType.h"
#include "platform/AdService.h"

#include <cmath>

QML_TYPE(AdPlaybackScreen)

void AdPlaybackScreen::Init(LocalAdService* service, bool rewarded)
{
    _service = service;
    _rewarded = rewarded;
    emit changed();
}

int AdPlaybackScreen::SecondsLeft() const
{
    // Rounded up: 4.2 seconds left shows as 5.
    return _service ? int(std::ceil(_service->SecondsLeft())) : 0;
}

void AdPlaybackScreen::Click()
{
    if (_service)
        _service->Click();
}

void AdPlaybackScreen::Close()
{
    if (_service)
        _service->Close();
}
