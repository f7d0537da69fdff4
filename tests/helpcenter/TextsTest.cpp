/*
 * Pins down the centre's text rules without opening a screen: address checks, escaping, event
 * names, HTML conversion, language choice, translation tables, and configured texts, colours and
 * versions. The expected strings are exact, down to lower-case hex digits and line endings.
 * Localisation and BrennCenterSettings hold static state that outlives a test, so the language or
 * user id a check depends on is set before it is read.
 */
#include "engine/core/Clock.h"
#include "helpcenter/BrennCenterEventArgs.h"
#include "helpcenter/BrennCenterSettings.h"
#include "helpcenter/ConfigRecords.h"
#include "helpcenter/Localisation.h"
#include "helpcenter/PageWrapper.h"
#include "helpcenter/StringExtension.h"
#include "helpcenter/TrackingConfig.h"
#include "support/Testing.h"

#include <QElapsedTimer>

using namespace BrennCenterTool;

TEST(CentreTexts, EmailAddressesAreJudgedAsTheCentreAlwaysDidAndALongTypedLabelIsJudgedAtOnce)
{
    // The rows mark the edges: a last label of one letter fails and one of two passes, and a
    // trailing blank is refused. A digit and a colon are accepted in the last label, as c0:m
    // shows.
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"ann@mail.se", true}, {"ann.b+c@sub.mail.info", true}, {"x@mail.example", true}, {"ann@mail:80", false},
        {"ann@mailse", false}, {"ann@mail.s", false},           {"ann b@mail.se", false}, {"ann@mail.se ", false},
        {"@mail.se", false},   {"ann@@mail.se", false},         {"ann@mail.c0:m", true},  {"", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(StringExtension::IsValidEmail(each.address), each.valid) << each.address;

    // Typed one key at a time: a long last label that ends in a blank.
    QElapsedTimer timer;
    timer.start();
    // Sixty letters and a blank that spoils the match: a pattern that tries many ways of splitting
    // the label could take far longer than the 200 milliseconds allowed.
    EXPECT_FALSE(StringExtension::IsValidEmail("player@mail." + QString(60, 'a') + " "));
    EXPECT_LT(timer.elapsed(), 200);
}

TEST(CentreTexts, EscapingEventNamesAndHelpDeskHtml)
{
    // Letters, digits and - . _ ~ ( ) * stay as they are. Other characters are written as their
    // UTF-8 bytes in lower-case hex, so the single ü gives two, c3 and bc.
    EXPECT_EQ(StringExtension::Escape("a b&c"), "a%20b%26c");
    EXPECT_EQ(StringExtension::Escape("a+b"), "a%2bb");
    EXPECT_EQ(StringExtension::Escape(QString::fromUtf8("ü")), "%c3%bc");
    EXPECT_EQ(StringExtension::Escape("Az09-._~()*"), "Az09-._~()*");
    EXPECT_EQ(StringExtension::Escape("#?/\n"), "%23%3f%2f%0a");

    EXPECT_TRUE(StringExtension::IsValidUri("https://lettaro.example/privacy"));
    EXPECT_FALSE(StringExtension::IsValidUri("ftp://lettaro.example"));
    EXPECT_FALSE(StringExtension::IsValidUri("/privacy"));

    EXPECT_EQ(StringExtension::ApplyEventFormatting("Help & Support"), "help_and_support");
    // For a search the typed text moves to Value and the type supplies Element; for closing, the
    // given text stays the element and the type supplies Value.
    const BrennCenterEventArgs search("Lost Gems", BrennCenterEventType::Search);
    EXPECT_EQ(search.Element, "search");
    EXPECT_EQ(search.Value, "lost_gems");
    EXPECT_EQ(BrennCenterEventArgs("main", BrennCenterEventType::BrennCenterClose).ToString(),
              "Screen: brenn_center - Element: main - Value: close - Type: BrennCenterClose");
    EXPECT_EQ(BrennCenterEventArgs("x", BrennCenterEventType::ToggleOn).Value, "open");

    EXPECT_EQ(StringExtension::ConvertHtmlTags("<p class=x>Hi&nbsp;<b>you</b></p>"),
              "Hi<color=#000000>you</color>\r\n");
    // An opening pre tag goes like a paragraph while its end tag stays, and list items become
    // bullets. The literal is split because two question marks followed by a less-than sign are a
    // trigraph for an opening brace where compilers still read those.
    EXPECT_EQ(StringExtension::ConvertHtmlTags("<pre>a</pre><abbr>b<ol><li>c</li></ol><p>?"
                                               "?</p>"),
              "a</pre><a>b\u2022 c");
    EXPECT_EQ(StringExtension::ConvertHtmlTags("&amp;rsquo; <br />&gt;<span"), "' \r\n><span");
}

TEST(CentreTexts, CultureNamesPickTheCentresLanguages)
{
    // Case, region and separator are overlooked for sv, es, nl and el, but Portuguese counts only
    // as pt-br: pt-pt gets English, as ja does. ToLanguage below follows another rule and takes
    // plain pt as PT_BR.
    const struct {
        const char* culture;
        Language language;
    } cases[] = {
        {"sv-SE", Language::SV}, {"es-mx", Language::ES},    {"nb-no", Language::NO},    {"nb", Language::NO},
        {"NL-be", Language::NL}, {"en-GB", Language::EN_US}, {"pt-pt", Language::EN_US}, {"pt-br", Language::PT_BR},
        {"ja", Language::EN_US}, {"el_GR", Language::EL},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CultureName::GetLanguage(each.culture), each.language) << each.culture;
    EXPECT_EQ(Localisation::ToLanguage("pt"), Language::PT_BR);
    EXPECT_EQ(Localisation::ToLanguage(""), Language::EN_US);
    EXPECT_EQ(CultureName::GetCultureName(Language::PT_BR), "pt-br");
}

TEST(CentreTexts, ATableKeepsTheFirstEntryOfAKeyAndBreaksLines)
{
    const auto table = Localisation::ParseTable(R"(<?xml version="1.0"?>
        <resources>
          <string name="a">Line one{BR}Line two</string>
          <string name="a">second</string>
          <string>no name</string>
          <string name="b">tab\there \u00e9 \q</string>
          <string name="c">one\ntwo</string>
          <string name="NATIVE_KEY:alert">Allow?</string>
        </resources>)");
    EXPECT_EQ(table.value("a"), "Line one\nLine two");
    EXPECT_EQ(table.value("b"), QString::fromUtf8("tab\there é q"));
    EXPECT_EQ(table.value("c"), "one\ntwo");
    EXPECT_EQ(table.size(), 4);
}

TEST(CentreTexts, EveryLanguageReadsTheCentresTableAndMissingKeysShowThemselves)
{
    int changes = 0;
    Localisation::OnLocalisationChanged().Subscribe(Owner::Process(), [&] { ++changes; });
    for (int language = 0; language < CultureName::LanguageCultureNames.size(); ++language) {
        Localisation::SetLanguage(Language(language));
        EXPECT_EQ(Localisation::GetString("terms_title"), "Before you play") << language;
    }
    EXPECT_EQ(changes,
              CultureName::LanguageCultureNames.size() - (Localisation::GetCurrentLanguage() == Language::EN_US));
    const int before = changes;
    Localisation::SetLanguage(Localisation::GetCurrentLanguage());
    EXPECT_EQ(changes, before); // the same language again is nothing
    EXPECT_EQ(Localisation::GetString("no_such_key"), "no_such_key");
    EXPECT_EQ(Localisation::GetString(""), "");
    // The second argument is a key as well, tried when the first is missing: "ok" leads to the
    // text "OK".
    EXPECT_EQ(Localisation::GetString("no_such_key", "ok"), "OK");
    EXPECT_FALSE(Localisation::ContainsKey(""));
    Localisation::Dispose();
    EXPECT_TRUE(Localisation::ContainsKey("ok")); // a read sets the system's language again
}

TEST(CentreTexts, ConfiguredTextsFallBackToTheOtherLanguageThenToTheTable)
{
    Localisation::SetLanguage(Language::EN_US);
    Config::TextConfig text;
    // Entries are found by culture name, and sv-SE answers to SV. The order is the asked language,
    // the other language, then the table's key; with an empty key the result is empty.
    text.localisation = {{"en-us", "Hello"}, {"sv-SE", "Hej"}};
    EXPECT_EQ(text.GetText(Language::SV, Language::EN_US, "ok"), "Hej");
    EXPECT_EQ(text.GetText(Language::DE, Language::EN_US, "ok"), "Hello");
    EXPECT_EQ(Config::TextConfig().GetText(Language::DE, Language::EN_US, "ok"), "OK");
    EXPECT_EQ(Config::TextConfig().GetText(Language::DE, Language::EN_US, ""), "");

    Config::MultipleParagraphsConfig paragraphs;
    paragraphs.paragraphs = {text};
    EXPECT_EQ(paragraphs.GetParagraphText(1, Language::SV, Language::EN_US, "ok"), "OK");
    EXPECT_FALSE(paragraphs.HasParagraph(1));

    Config::ColorConfig colour;
    colour.color = "not a colour";
    // An unreadable colour gives mid grey. The result is kept from the first read, so the valid
    // value assigned below has no effect on this object.
    EXPECT_EQ(colour.GetColor(), QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    colour.color = "#FF0000";
    EXPECT_EQ(colour.GetColor(), QColor::fromRgbF(0.5f, 0.5f, 0.5f)); // read once
    // With 1 the channels double: 0.2 becomes 0.4, while 0.6 would become 1.2 and is capped at 1.
    // The alpha of 0.3 is not kept but set to 1.
    const QColor moved = ColorExtension::Luminance(QColor::fromRgbF(0.6f, 0.2f, 0, 0.3f), 1);
    EXPECT_NEAR(moved.redF(), 1, 1e-3);
    EXPECT_NEAR(moved.greenF(), 0.4, 1e-3);
    EXPECT_EQ(moved.alphaF(), 1);
}

TEST(CentreTexts, ConsentConfigurationsAndVersions)
{
    // Both popup flags are true, and onlyOpenNativePopup wins over usePlate. What the JSON leaves
    // out, such as onlyEnableForNewUsers and the overlay colour, takes its default.
    const auto config = FromJson<Config::IdfaOptInConfig>(R"({"enabled":true,"usePlate":true,
        "onlyOpenNativePopup":true,"fanIdfaBypass":{"maxIos":{"version":"15.2-beta"}}})");
    EXPECT_EQ(config.GetPopupType(), Config::IdfaPopupType::OnlyNative);
    EXPECT_TRUE(config.onlyEnableForNewUsers);
    EXPECT_EQ(config.fanIdfaBypass.maxIos.GetVersion(), QVersionNumber(15, 2));
    EXPECT_EQ(config.overlay.GetColor(), QColor("#26358C"));

    const Config::VersionConfig version("14.4");
    EXPECT_LT(version.CompareTo(Config::VersionConfig("14.4.1")), 0);
    EXPECT_GT(version.CompareTo(Config::VersionConfig("14.3.9")), 0);
    EXPECT_TRUE(version.Equals(Config::VersionConfig("14.4")));
    EXPECT_EQ(Config::VersionConfig("16.0.1 (b)").ToString(), "16.0.1");
    // Trailing text after the numbers is dropped, as in 16.0.1 (b), but without a number at the
    // start there is nothing to read and parsing throws.
    EXPECT_THROW(Config::VersionConfig().GetVersion(), std::invalid_argument);
    EXPECT_THROW(VersionParser::Parse("beta"), std::invalid_argument);
}

TEST(CentreTexts, OnlyAPageThatShipsHasAnAddressAndItsTextHasNoPlaceLeftOpen)
{
    // A name is taken only after the page: prefix and only when it is exactly a shipped one, case
    // included; otherwise the result is an empty name.
    const struct {
        const char* address;
        const char* name;
    } addresses[] = {
        {"page:terms", "terms"}, {"page:privacy", "privacy"}, {"page:support", "support"}, {"page:nothing", ""},
        {"page:../terms", ""},   {"page:Terms", ""},          {"https://x.org/terms", ""}, {"terms", ""}};
    for (const auto& each : addresses)
        EXPECT_EQ(PageWrapper::PageName(each.address), each.name) << each.address;
    EXPECT_FALSE(PageWrapper::Load("nothing"));

    // Set before Load, which writes the id into the page's text as U:4711.
    BrennCenterSettings::UserId = 4711;
    const auto support = PageWrapper::Load("support");
    ASSERT_TRUE(support);
    EXPECT_EQ(support->title, "Support");
    EXPECT_TRUE(support->body.contains("U:4711<br>V:")) << support->body.toStdString();
    for (const char* name : {"terms", "privacy", "support"}) {
        const auto page = PageWrapper::Load(name);
        ASSERT_TRUE(page) << name;
        EXPECT_FALSE(page->body.contains('{')) << name;
        EXPECT_FALSE(page->title.contains('<')) << name;
    }
}
