/*
 * Renders a file of recipes into a folder of WAV files and clears out the sounds no recipe names.
 * An exception on the way ends the run with exit code 1, leaving the files already written in
 * place.
 */
#include "Synth.h"

#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"

#include <QDir>

#include <cstdio>

/// lettaro-synth RECIPES FOLDER: writes FOLDER/NAME.wav for each recipe, and removes sounds that have none.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lettaro-synth RECIPES.json FOLDER\n");
        return 2;
    }
    try {
        const auto text = Files::Read(QString::fromLocal8Bit(argv[1]));
        if (!text)
            throw Exception("Cannot read the recipes");
        // Parsed before the folder is touched, so recipes that fail to parse cost no existing
        // sound.
        const auto recipes = FromJson<OrderedMap<QString, SoundRecipe>>(*text);
        QDir folder(QString::fromLocal8Bit(argv[2]));
        // Dropping the four characters of ".wav" gives the recipe's name.
        for (const QString& stale : folder.entryList({"*.wav"}))
            if (!recipes.contains(stale.chopped(4)))
                folder.remove(stale);
        for (const auto& [name, recipe] : recipes)
            if (!Files::Write(folder.filePath(name + ".wav"), Synth::Wav(Synth::Render(recipe))))
                throw Exception("Cannot write " + name);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lettaro-synth: %s\n", error.what());
        return 1;
    }
    return 0;
}
