/*
 * Encodes a word, then computes its mask from those bytes, so _bytes must stay declared before
 * _mask.
 */
#include "game/dictionary/WordCandidate.h"

#include "game/dictionary/WordMaskUtil.h"

WordCandidate::WordCandidate(const QString& word)
    : _bytes(word.toLatin1()), _mask(WordMaskUtil::CreateMaskFromByteArray(_bytes))
{
}
