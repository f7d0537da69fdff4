#pragma once

#include "foundation/ui/images/Texture.h"

/// One picture of the remote image cache's memory.
struct CachedTexture {
    TexturePtr m_texture;
    /// Recorded with the texture; nothing reads it.
    QString m_cacheKey;
};
