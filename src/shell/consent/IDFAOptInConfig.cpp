/*
 * Reads the consent prompt's placement from its client property, with a default-built config as
 * the fallback.
 */
#include "shell/consent/IDFAOptInConfig.h"

#include "game/dictionary/ClientProperties.h"

IDFAOptInConfig IDFAOptInConfig::Get()
{
    return ReadClientProperty<IDFAOptInConfig>(PropertyKey, IDFAOptInConfig{});
}
