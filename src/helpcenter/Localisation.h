#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

#include <QHash>
#include <QList>
#include <QPointer>

namespace BrennCenterTool {

/// The centre's languages; each has a culture name that also picks the help desk's content.
enum class Language { EN_US, PT_BR, ES, NO, DE, FR, DA, SV, TR, IT, NL, RU, PL, FI, EL };

namespace CultureName {

inline const QStringList LanguageCultureNames = {"en-us", "pt-br", "es", "no", "de", "fr", "da", "sv",
                                                 "tr",    "it",    "nl", "ru", "pl", "fi", "el"};

QString GetCultureName(Language lang);
/// The first language whose culture name begins the lower-cased text ("nb" counts as "no"); EN_US when none does.
Language GetLanguage(const QString& culture);

} // namespace CultureName

class LocalisedString;

/// The centre's own translations, one table for the current language, independent of the game's texts.
namespace Localisation {

inline const QString DefaultLocalisationFolder = "content/centre/localisation";
/// Serves every language that has no table of its own.
inline const QString SharedTable = "texts";
inline const QString LineBreak = "{BR}";
inline const QString NameKey = "name";
inline const QString NativeLocalisationKeyPrefix = "NATIVE_KEY:";
inline const QString NativeLocalisationKeySeparator = ":";

using OnLocalisationChangedEvent = Event<Language>;
OnLocalisationChangedEvent& OnLocalisationChanged();

void SetLanguage(Language language);
Language GetCurrentLanguage();
QString GetCurrentCultureName();
/// The key itself when the table has no entry; an empty text and an error line for an empty key.
QString GetString(const QString& key);
QString GetString(const QString& key, const QString& fallbackKey);
QString GetUpperCaseString(const QString& key);
bool ContainsKey(const QString& key);
QString GetNativeString(const QString& nativeKey);
QHash<QString, QString> GetNativeLookupDictionary();
const QHash<QString, QString>& GetLookupDictionary();
void RegisterForUpdates(LocalisedString* localisedString);
/// The first language whose culture name begins with the text in lower case; EN_US when none does.
Language ToLanguage(const QString& culture);
/// Forgets the table, the registered texts and that a language was set; the language value stays.
void Dispose();

/// The table of one translation file's XML: the first entry of a key wins, "{BR}" and backslash escapes resolved.
QHash<QString, QString> ParseTable(const QString& xml);
/// The operating system's language as a centre language.
Language GetLanguageFromSystem();

} // namespace Localisation

/// Put inside a text item: shows the translation of `key` there, and again whenever the language changes.
class LocalisedString : public Node {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER Key)
    Q_PROPERTY(bool caps MEMBER _caps)

public:
    QString Key;

    void UpdateText();
    /// "\n" as two characters breaks the line, every '>' goes, and the text is in capitals unless it is Greek.
    void SetText(QString text);
    QString GetText() const;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    bool _caps = true;
};

} // namespace BrennCenterTool
