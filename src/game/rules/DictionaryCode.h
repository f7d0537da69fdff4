#pragma once

/// The word-list languages, one bit each. A set of languages is their bitwise OR; -1 (AllLanguages) is every one.
/// Stored as an integer.
enum class DictionaryCode {
    en = 1,
    sv = 2,
    fr = 4,
    de = 8,
    it = 16,
    es = 32,
    da = 64,
    no = 128,
    nl = 256,
    pt = 512,
};

inline constexpr DictionaryCode AllLanguages = DictionaryCode(-1);

/// The ten languages in flag order.
inline constexpr DictionaryCode EveryDictionaryCode[] = {
    DictionaryCode::en, DictionaryCode::sv, DictionaryCode::fr, DictionaryCode::de, DictionaryCode::it,
    DictionaryCode::es, DictionaryCode::da, DictionaryCode::no, DictionaryCode::nl, DictionaryCode::pt};

/// Whether the set holds the language.
constexpr bool HasLanguage(DictionaryCode set, DictionaryCode language)
{
    return (int(set) & int(language)) != 0;
}

constexpr DictionaryCode operator|(DictionaryCode a, DictionaryCode b)
{
    return DictionaryCode(int(a) | int(b));
}
