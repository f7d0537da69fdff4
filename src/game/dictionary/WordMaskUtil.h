#pragma once

#include <QByteArrayView>
#include <QtGlobal>

/// Letter masks: one bit per letter, so that one test tells whether some letters might make a word.
namespace WordMaskUtil {

/// A to Z are bits 0 to 25; Å, Ñ and Ü share 26, Ä and Æ 27, Ö and Ø 28. Other bytes fold onto bits in use.
constexpr int GetBitShift(uchar b)
{
    switch (b) {
    case 0xC5:
    case 0xD1:
    case 0xDC:
        return 26;
    case 0xC4:
    case 0xC6:
        return 27;
    case 0xD6:
    case 0xD8:
        return 28;
    default:
        return ((int(b) - 65) % 64 + 64) % 64;
    }
}

constexpr quint64 CreateMask(uchar b)
{
    return quint64(1) << GetBitShift(b);
}

constexpr quint64 CreateMaskFromByteArray(QByteArrayView bytes)
{
    quint64 mask = 0;
    for (char b : bytes)
        mask |= CreateMask(uchar(b));
    return mask;
}

/// Whether a word of this mask can only be made from letters of that one.
constexpr bool IsSubset(quint64 wordMask, quint64 lettersMask)
{
    return (wordMask & ~lettersMask) == 0;
}

} // namespace WordMaskUtil
