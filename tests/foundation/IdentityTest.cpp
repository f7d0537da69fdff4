/*
 * Checks two value types that are made from loose text: game identities and languages. Both ignore
 * case when they parse and compare, and both fall back to a fixed value for text they do not know,
 * Unknown for games and English for languages. Equality and hashing have to agree in each, or
 * lookups in hashed containers would miss.
 */
#include "foundation/core/GameId.h"
#include "foundation/core/Locale.h"
#include "support/Testing.h"

#include <QSet>

// Spaces are dropped wherever they stand, even between letters. After that the whole name must
// match, so "Lettaro2" gives Unknown instead of the game it begins with.
TEST(GameId, ParsesNamesWhateverTheirCaseAndSpaces)
{
    for (const QString& text : {"Lettaro", "LETTARO", " lettaro", "Let taro ", "l e t t a r o"})
        EXPECT_EQ(GameId::ParseGameIdString(text), GameId::Lettaro()) << text;
    EXPECT_EQ(GameId::ParseGameIdString("Wordmere").GetAbbreviation(), "WM");
    for (const QString& text : {QString(), QString(""), QString("Chess"), QString("Lettaro2")}) {
        const GameId parsed = GameId::ParseGameIdString(text);
        EXPECT_EQ(parsed, GameId::Unknown()) << text;
        EXPECT_EQ(parsed.GetAbbreviation(), "UnKnown");
    }
}

TEST(GameId, ThisGameTakesItsStoreIdsFromContent)
{
    const GameId& game = GameId::Lettaro();
    EXPECT_EQ(game.ToString(), "Lettaro");
    EXPECT_EQ(game.GetAbbreviation(), "LX");
    EXPECT_EQ(game.IOsSchemeUrl(), "lettaro://");
    // Only the prefix is checked and the text is printed on failure, so the identifier in the
    // content can change without breaking this test.
    EXPECT_TRUE(game.GetAppIdOrScheme().startsWith("com.")) << game.GetAppIdOrScheme();
    EXPECT_FALSE(game.IOsAppId().isEmpty());
}

TEST(GameId, IsOneTableOfDistinctGamesThatCompareByName)
{
    const QList<GameId>& all = GameId::All();
    ASSERT_EQ(all.size(), 10);
    EXPECT_EQ(all.first(), GameId::Unknown());
    QSet<QString> names, codes, packages;
    for (const GameId& game : all) {
        // Lowered first because games compare without case: two names differing only in case would
        // count as one game. A set drops duplicates, so equal sizes below mean that every entry is
        // distinct.
        names.insert(game.ToString().toLower());
        codes.insert(game.GetAbbreviation());
        packages.insert(game.GetAppIdOrScheme());
    }
    EXPECT_EQ(names.size(), all.size());
    EXPECT_EQ(codes.size(), all.size());
    EXPECT_EQ(packages.size(), all.size());

    // Differs from the real entry in case, abbreviation and store data, yet equals it, because
    // only the name counts. The hash must follow the same rule.
    const GameId lowered("lettaro", "other", {}, {}, {});
    EXPECT_TRUE(lowered.Equals(GameId::Lettaro()));
    EXPECT_EQ(qHash(lowered), qHash(GameId::Lettaro()));
    EXPECT_NE(GameId::Lettaro(), GameId::Wordmere());
    // A game without a name hashes to 0.
    EXPECT_EQ(qHash(GameId({}, {}, {}, {}, {})), 0u);
}

// The part after a hyphen or underscore is ignored, so "pt-BR" and "pt_BR" are both Portuguese.
// Norwegian answers to "nb" and "no", and a language not in the table, such as "zh", becomes
// English.
TEST(Locale, ParsesLanguageCodesDroppingTheRegion)
{
    const QList<std::pair<QString, Locale>> cases{
        {"nb-NO", Locale::Norwegian}, {"NB", Locale::Norwegian},     {"no", Locale::Norwegian},
        {"zh_CN", Locale::English},   {{}, Locale::English},         {"", Locale::English},
        {"SV", Locale::Swedish},      {"pt-BR", Locale::Portuguese}, {"pt_BR", Locale::Portuguese},
        {"default", Locale::Default}, {"fi-FI", Locale::Finish},     {"el", Locale::Greek},
    };
    for (const auto& [text, locale] : cases)
        EXPECT_EQ(Locale::Parse(text).ToString(), locale.ToString()) << text;
    EXPECT_EQ(Locale::All().size(), 16);
    EXPECT_EQ(Locale::All().first(), Locale::Default);
    EXPECT_EQ(Locale::All().last(), Locale::Polish);
}

// Equals takes a variant holding a locale or a text. Another language is an ordinary false, but a
// value of any other type, or an empty variant, throws.
TEST(Locale, EqualsLocalesAndTextsAndRefusesAnythingElse)
{
    EXPECT_TRUE(Locale::English.Equals(QVariant(QString("EN"))));
    EXPECT_TRUE(Locale::English.Equals(QVariant::fromValue(Locale("En"))));
    EXPECT_FALSE(Locale::English.Equals(QVariant(QString("sv"))));
    EXPECT_EQ(qHash(Locale("EN")), qHash(Locale::English));
    try {
        Locale::English.Equals(QVariant(5));
        // Reached only if the comparison returns, which would mean the number was accepted.
        FAIL() << "a number compared as a locale";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Message(), "The provided value '5' is not a valid Locale or a string");
    }
    EXPECT_THROW(Locale::English.Equals(QVariant()), ArgumentError);
}
