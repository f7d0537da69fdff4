/*
 * Recognises guest names, builds random two-word names and strips unwanted characters from typed
 * ones. Word lists come from the text table as comma-separated strings, and one generator shared
 * by the process draws from them. The batch call splits the lists once and hands them to the
 * single-name call, so both pick and order words alike.
 */
#include "playerstate/profile/UsernameUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"

#include <QRegularExpression>

namespace {

Random& NameGenerator()
{
    // Seeded on the first call only; later draws continue the same sequence.
    static Random generator(Random::NewSeed());
    return generator;
}

} // namespace

bool UsernameUtil::IsGuestUsername(const QString& username)
{
    // "auto_" may stand anywhere in the name. "auto_" plus ten characters is 15 long and does not
    // match; plus eleven it is 16 and does.
    if (username.isEmpty() || (username.contains("auto_") && username.size() > 15)) {
        Log::Info(
            "<color=yellow>[UsernameUtil]: Supplied username is null or empty. Returning true for IsGuest!</color>");
        return true;
    }
    // Every language reads the one table, so there is one guest name to compare with.
    const QString guestName = Translate("guest_name");
    if (!guestName.isEmpty() && username == guestName) {
        Log::Info("<color=yellow>[UsernameUtil]: Supplied username " + username +
                  " is a guest name, returning true!</color>");
        return true;
    }
    return false;
}

QStringList UsernameUtil::GenerateName(bool isMale, LocaleUtil::LOCALE locale,
                                       const std::optional<QStringList>& adjList,
                                       const std::optional<QStringList>& nounList)
{
    const bool flip = LocaleFlipAdjectiveNounStructure(locale);
    QStringList adjectives;
    QStringList nouns;
    // A list given without its partner is ignored and both are loaded. Given lists need at least
    // one word each, because a word is picked by index.
    if (adjList && nounList) {
        adjectives = *adjList;
        nouns = *nounList;
    } else {
        adjectives = Translate(isMale ? MALE_ADJECTIVES_KEY : FEMALE_ADJECTIVES_KEY).split(',');
        nouns = Translate(isMale ? MALE_NOUNS_KEY : FEMALE_NOUNS_KEY).split(',');
    }
    const QString adjective = adjectives[NameGenerator().Range(0, int(adjectives.size()))];
    const QString noun = nouns[NameGenerator().Range(0, int(nouns.size()))];
    return flip ? QStringList{noun, adjective} : QStringList{adjective, noun};
}

bool UsernameUtil::LocaleFlipAdjectiveNounStructure(LocaleUtil::LOCALE currentLocale)
{
    return currentLocale == LocaleUtil::LOCALE::fr || currentLocale == LocaleUtil::LOCALE::it ||
           currentLocale == LocaleUtil::LOCALE::es;
}

QList<QStringList> UsernameUtil::GenerateManyNames(bool isMale, LocaleUtil::LOCALE locale, int amountToGenerate)
{
    const QStringList adjectives = Translate(isMale ? MALE_ADJECTIVES_KEY : FEMALE_ADJECTIVES_KEY).split(',');
    const QStringList nouns = Translate(isMale ? MALE_NOUNS_KEY : FEMALE_NOUNS_KEY).split(',');
    // Both rows exist from the start, so an amount of zero or less still returns two empty rows.
    QList<QStringList> table(2);
    for (int index = 0; index < amountToGenerate; ++index) {
        const QStringList name = GenerateName(isMale, locale, adjectives, nouns);
        table[0].append(name[0]);
        table[1].append(name[1]);
    }
    return table;
}

QString UsernameUtil::ValidateUsername(const QString& text)
{
    // The Unicode option widens \d beyond ASCII digits. "Anna_99!" becomes "Anna99", and text made
    // only of symbols becomes empty.
    static const QRegularExpression notAllowed(R"([^\p{L}\d\s])", QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(notAllowed);
}
