#pragma once

#include "playerstate/records/LocaleUtil.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// Generated guest names, random two-word names and the filter of typed names.
class UsernameUtil {
public:
    UsernameUtil() = delete;

    static inline const QString MALE_ADJECTIVES_KEY = "random_name_adjectives_male";
    static inline const QString FEMALE_ADJECTIVES_KEY = "random_name_adjectives_female";
    static inline const QString MALE_NOUNS_KEY = "random_name_nouns_male";
    static inline const QString FEMALE_NOUNS_KEY = "random_name_nouns_female";

    /// Whether the name was generated for a guest: empty, a long "auto_" name, or the guest name itself.
    static bool IsGuestUsername(const QString& username);
    /// An adjective and a noun, or for languages that put the noun first the other way round. Missing lists are
    /// loaded from the texts.
    static QStringList GenerateName(bool isMale, LocaleUtil::LOCALE locale,
                                    const std::optional<QStringList>& adjList = std::nullopt,
                                    const std::optional<QStringList>& nounList = std::nullopt);
    static bool LocaleFlipAdjectiveNounStructure(LocaleUtil::LOCALE currentLocale);
    /// Row 0 holds each name's first word, row 1 its second.
    static QList<QStringList> GenerateManyNames(bool isMale, LocaleUtil::LOCALE locale, int amountToGenerate);
    /// Keeps letters of any script, digits and white space.
    static QString ValidateUsername(const QString& text);
};
