/*
 * Turns a locale number into a dictionary language, and a language into its text and back. The
 * text comes from the enumerator names, so renaming one changes what is written and what is
 * recognised.
 */
#include "game/modes/EventLanguage.h"

#include "engine/core/Enums.h"
#include "game/modes/EventPlayerState.h"

#include <optional>

DictionaryCode EventLanguage::ForLocale(int localeNumber)
{
    // Indexed by the locale less 2, so the order is binding: locale 4 reads index 2, which is fr.
    static constexpr DictionaryCode ByLocale[] = {DictionaryCode::sv, DictionaryCode::de, DictionaryCode::fr,
                                                  DictionaryCode::it, DictionaryCode::es, DictionaryCode::da,
                                                  DictionaryCode::no, DictionaryCode::nl, DictionaryCode::pt};
    return localeNumber >= 2 && localeNumber <= 10 ? ByLocale[localeNumber - 2] : DictionaryCode::en;
}

QString EventLanguage::CodeText(DictionaryCode code)
{
    for (const DictionaryCode language : EveryDictionaryCode)
        if (language == code)
            return EnumName(language);
    return "en";
}

std::optional<DictionaryCode> EventLanguage::FromCodeText(const QString& text)
{
    for (const DictionaryCode language : EveryDictionaryCode)
        if (EnumName(language) == text)
            return language;
    // Unlike CodeText there is no fallback to en here, so the caller can tell unknown text from
    // English.
    return std::nullopt;
}

QString EventLanguage::PlayerLanguage()
{
    return CodeText(ForLocale(EventPlayer().PlayerLocale()));
}
