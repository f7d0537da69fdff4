/*
 * Reads the build's JSON record once, on first use; a missing or unparsable file gives a record
 * with BuildNumber 0.
 */
#include "shell/controller/BuildMetadata.h"

#include "engine/core/Files.h"

const BuildMetadata& BuildMetadata::Instance()
{
    static const BuildMetadata metadata = [] {
        const QString path = "content/shell/BuildMetadata.json";
        return Resources::Exists(path) ? TryFromJson<BuildMetadata>(Resources::Read(path)).value_or(BuildMetadata())
                                       : BuildMetadata();
    }();
    return metadata;
}
