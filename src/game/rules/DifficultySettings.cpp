/*
 * Gives ReadClientProperty a fallback: the bundled JSON table when it can be read and parsed,
 * otherwise the struct's own defaults, with both lists empty.
 */
#include "game/rules/DifficultySettings.h"

#include "engine/core/Files.h"
#include "game/dictionary/ClientProperties.h"

DifficultySettings DifficultySettings::Current()
{
    DifficultySettings fallback;
    if (const auto table = Files::Read(Resources::Path("content/properties/DifficultySettings.json")))
        if (auto builtIn = TryFromJson<DifficultySettings>(*table))
            fallback = *builtIn;
    return ReadClientProperty<DifficultySettings>(Key, fallback);
}
