/*
 * Tints the back button and swaps its picture for one of two looks, shows or hides it, and hands a
 * click to the slides.
 */
#include "shell/slides/BackButton.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "shell/slides/SlidesScript.h"

QML_TYPE(BackButton)

void BackButton::Apply(const QColor& color, const QString& sprite)
{
    if (!_button)
        return;
    // Taken before the first overwrite, so that a later look with an empty sprite can bring the
    // button's own picture back.
    if (_icon.isNull())
        _icon = _button->property("icon").toString();
    _button->setProperty("color", color);
    _button->setProperty("icon", sprite.isEmpty() ? _icon : sprite);
}

void BackButton::SetStandardColor()
{
    _eventLook = false;
    Apply(_standardColor, _standardSprite);
}

void BackButton::SetEventColor()
{
    _eventLook = true;
    Apply(_eventColor, _eventSprite);
}

void BackButton::HideBackButton()
{
    SetActive(false);
}

void BackButton::ShowBackButton()
{
    Log::Info("show back button");
    SetActive(true);
}

void BackButton::BackClicked()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
}
