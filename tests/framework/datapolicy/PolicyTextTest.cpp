/*
 * Checks the text side of the policy dialogs without starting the engine: translations, the email
 * rule, the choice of countries and the conversion of markup. The tests work mostly on tables of
 * inputs. The translator is a shared instance whose language stays switched after a test, so a
 * test that depends on it has to set it first.
 */
#include "framework/datapolicy/Util.h"
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/Translator.h"
#include "framework/datapolicy/text/EmailAddress.h"

#include <gmock/gmock.h>

namespace saltmarrow::tolvane::datapolicy {

namespace {

// Reaches a member that a plain caller cannot: a pointer to it may be named through a derived
// class and then applied to another Translator. No Phrases object is made.
struct Phrases : Translator {
    static const std::map<std::string, std::string>& Of(const Translator& table) { return table.*&Phrases::phraseMap; }
};

TEST(PolicyTextTest, EveryLanguageHasEveryPhraseWithTheSameMarkup)
{
    const auto english = SupportedLanguagePrototype::CreateTranslator(SupportedLanguage::EN);
    // Guards the loops below, which would pass without checking anything if the table were empty.
    // Adding or removing a phrase means changing this number.
    ASSERT_EQ(Phrases::Of(*english).size(), 50u);
    for (const int number : SupportedLanguagePrototype::ToIntArray()) {
        const auto table = SupportedLanguagePrototype::CreateTranslator(static_cast<SupportedLanguage>(number));
        for (const auto& [key, original] : Phrases::Of(*english)) {
            // Compares only whether a mark occurs, not how often or where, since word order
            // differs between languages.
            for (const char* mark :
                 {"{", "{0}", "{1}", "tosLink", "privacyPolicyLink", "legalAds", "#91959D", "<b>", "16"}) {
                const auto has = [mark](const std::string& text) { return text.find(mark) != std::string::npos; };
                // GetPhrase answers an unknown key with the key in braces, so a phrase missing
                // from a translation also shows up under the "{" mark wherever the English text
                // has no brace.
                EXPECT_EQ(has(table->GetPhrase(key)), has(original)) << number << " " << key << " " << mark;
            }
        }
    }
}

TEST(PolicyTextTest, LanguagesSwitchAndTakePhrasesFromJson)
{
    Translator::SwitchTranslationViaSystemLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::CH_TW);
    EXPECT_EQ(Translator::Instance().GetCustomFontAsset(), Font::Universal);
    // Plain Chinese has no table of its own here and falls back to English; coming from CH_TW, the
    // check shows that the language really changes.
    Translator::SwitchTranslationViaSystemLanguage(SystemLanguage::Chinese);
    EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::EN);

    Translator::Instance().SetTranslationsFromJSON(
        R"({"languageText": {"language": "French", "Error_Ok": "Oui", "New": "x"}})");
    EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::FR);
    EXPECT_EQ(Translator::Instance().GetPhrase(Phrase::Error_Ok), "Oui");
    // Only known phrases are taken from the JSON: "New" is not added, so asking for it gives the
    // key in braces.
    EXPECT_EQ(Translator::Instance().GetPhrase("New"), "{New}");
}

TEST(PolicyTextTest, EmailRule)
{
    // Letters beyond ASCII are allowed on both sides of the "@".
    for (const char* valid : {"a@b.org", "first.last-x_1@mail.example.info", "jürgen@пример.рф"})
        EXPECT_TRUE(IsValidEmail(valid)) << valid;
    // The last part of the domain passes with two to four letters, as in "рф" and "info", but
    // fails with one or six. A plus sign is refused, and a leading space is not trimmed.
    for (const char* invalid :
         {"", "a@b", "@b.org", "a@b..org", "a@b.museum", "a@b.c", "a+b@c.org", " a@b.org", "a@b@c.org"})
        EXPECT_FALSE(IsValidEmail(invalid)) << invalid;
}

TEST(PolicyTextTest, TheCountryDecidesWhoIsInTheEEA)
{
    // The part after the underscore decides, in either case, and a further suffix is ignored. GB
    // counts as inside.
    for (const char* inside : {"de_DE", "fr_fr", "en_GB", "es_ES_x"})
        EXPECT_TRUE(Util::IsEEAUser(inside)) << inside;
    // A language without a country is outside, so "de" fails although "de_DE" passes.
    for (const char* outside : {"de", "es_MX"})
        EXPECT_FALSE(Util::IsEEAUser(outside)) << outside;
    EXPECT_THROW(Util::IsEEAUser(""), std::invalid_argument);
}

TEST(PolicyTextTest, MarkdownBecomesRichText)
{
    // Single asterisks are removed without a style of their own, and each list item gets its own
    // indent while the line break between them stays.
    const std::pair<const char*, const char*> cases[] = {
        {"**bold** and *plain*", "<b>bold</b> and plain"},
        {"## Title", "<size=+2>Title</size>"},
        {"- a\n- b", "<indent=15%>a</indent>\n<indent=15%>b</indent>"},
        {"[Terms](tosLink)", "<color=#1078FC><b><link=\"tosLink\">Terms</link></b></color>"},
    };
    for (const auto& [markdown, expected] : cases)
        EXPECT_EQ(Util::MarkdownToRichText(markdown), expected);
}

} // namespace

} // namespace saltmarrow::tolvane::datapolicy
