#pragma once

#include "engine/core/Faults.h"

/// A body that could not be encrypted, decrypted, compressed or decompressed.
class CodecError : public Exception {
public:
    using Exception::Exception;
};
