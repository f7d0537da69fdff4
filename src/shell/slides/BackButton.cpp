#include "shell/slides/BackButton.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "shell/slides/SlidesScript.h"

QML_TYPE(BackButton)

void BackButton::SetStandardColor()
{
    _eventLook = false;
    if (_button)
        _button->setProperty("color", _standardColor);
}

void BackButton::SetEventColor()
{
    _eventLook = true;
    if (_button)
        _button->setProperty("color", _eventColor);
}

void BackButton::HideBackButton()
{
    SetActive(false);
}

void BackButton::ShowBackButton()
{
    Log::Error("show back button");
    SetActive(true);
}

void BackButton::BackClicked()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
}
