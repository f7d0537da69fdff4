/*
 * Chooses between a fresh default set of blur values and the entry's own.
 */
#include "foundation/ui/images/SpriteBlurSettings.h"

#include "engine/scene/QmlType.h"

QML_TYPE(SpriteBlurSettings)

BlurSettings SpriteBlurSettings::Settings() const
{
    return useDefaults ? BlurSettings() : blurSettings;
}
