/*
 * Checks how device locale strings map to the game's own locales, and the names and codes that
 * each locale gives.
 */
#include "playerstate/records/LocaleUtil.h"
#include "support/Testing.h"

using LocaleUtil::LOCALE;

TEST(LocaleUtil, DeviceLocalesBecomeOursAndOnlyBritishEnglishIsOffered)
{
    const struct {
        const char* device;
        LOCALE converted;
    } cases[] = {
        {"es_US", LOCALE::en_US}, {"en_GB", LOCALE::en_GB}, {"sv_SE", LOCALE::sv},    {"nb_NO", LOCALE::no},
        {"de_DE", LOCALE::de},    {"pt_BR", LOCALE::pt},    {"zh_CN", LOCALE::en_GB}, {"", LOCALE::en_GB},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(LocaleUtil::ConvertSupportedStringToLocale(each.device), each.converted) << each.device;
        // The first-run suggestion stays en_GB even where the conversion above finds another
        // locale, as with de_DE.
        EXPECT_EQ(LocaleUtil::GetSuggestedFirstRunLocale(each.device), LOCALE::en_GB) << each.device;
    }
}

TEST(LocaleUtil, EachLocaleHasItsNamesAndAnythingElseIsPlainEnglish)
{
    EXPECT_EQ(LocaleUtil::GetSpreadsheetLanguageName(LOCALE::en_US), "American");
    EXPECT_EQ(LocaleUtil::GetSpreadsheetLanguageCode(LOCALE::en_US), "en-US");
    EXPECT_EQ(LocaleUtil::GetCultureCode(LOCALE::en_GB), "en-GB");
    EXPECT_EQ(LocaleUtil::GetSpreadsheetLanguageName(LOCALE::de), "German");
    EXPECT_EQ(LocaleUtil::GetSpreadsheetLanguageName(LOCALE::none), "English");
    // A number outside the enum has to reach the same fallback as none.
    EXPECT_EQ(LocaleUtil::GetSpreadsheetLanguageCode(LOCALE(42)), "en");
    EXPECT_EQ(LocaleUtil::GetCultureCode(LOCALE::none), "en");
}
