/*
 * Holds one translation table for the current language in state shared by the whole program and
 * answers key lookups from it. Most lookups first make sure that a language is set, taking the
 * system's when none is, so the table loads on first use. Setting a language loads its table,
 * rewrites the registered text items and then raises the change event. A LocalisedString registers
 * itself when it starts and writes its translation into the "text" property of its parent item.
 */
#include "helpcenter/Localisation.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/scene/QmlType.h"
#include "helpcenter/BrennLogger.h"

#include <QLocale>
#include <QXmlStreamReader>

QML_TYPE(BrennCenterTool::LocalisedString, "LocalisedString")

namespace BrennCenterTool {

namespace {

struct State {
    Language language = Language::EN_US;
    // Tells "never set" apart from the EN_US that `language` starts with; without it, choosing
    // EN_US first would load no table.
    bool hasLanguageSet = false;
    QHash<QString, QString> lookUp;
    // Weak pointers: a destroyed string leaves a null entry that UpdateUI skips, and only Dispose
    // shortens the list.
    QList<QPointer<LocalisedString>> localisedStrings;
};

State& state()
{
    static State instance;
    return instance;
}

void SetSystemLanguageIfNone()
{
    if (!state().hasLanguageSet)
        Localisation::SetLanguage(Localisation::GetLanguageFromSystem());
}

/// Backslash escapes as in a regular expression's text.
QString Unescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        if (next == 'n')
            out += '\n';
        else if (next == 't')
            out += '\t';
        else if (next == 'r')
            out += '\r';
        else if (next == 'u' && i + 4 < text.size()) {
            bool ok = false;
            const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 4;
            } else {
                out += next;
            }
        } else {
            // Any other escaped character stands for itself, so a doubled backslash gives a single
            // one.
            out += next;
        }
    }
    return out;
}

void LoadXml(Language language)
{
    const QString culture = CultureName::GetCultureName(language);
    QString path = Localisation::DefaultLocalisationFolder + "/" + culture + ".xml";
    if (!Resources::Exists(path))
        path = Localisation::DefaultLocalisationFolder + "/" + Localisation::SharedTable + ".xml";
    BrennLogger::Log(Format("Loading XML at {0}", path), QStringLiteral("Localisation"));
    const QByteArray text = Resources::Exists(path) ? Resources::Read(path) : QByteArray();
    // A missing or blank file leaves the earlier table in place.
    if (text.trimmed().isEmpty()) {
        BrennLogger::LogError(Format("Loading XML at {0} FAILED", path));
        return;
    }
    state().lookUp = Localisation::ParseTable(QString::fromUtf8(text));
}

void UpdateUI()
{
    for (const QPointer<LocalisedString>& each : state().localisedStrings) {
        if (!each || IsDestroyed(each))
            continue;
        const QString text = Localisation::GetString(each->Key);
        // A key without an entry already comes back as itself; this also shows the key where the
        // translation is empty.
        each->SetText(text.isEmpty() ? each->Key : text);
    }
}

} // namespace

QString CultureName::GetCultureName(Language lang)
{
    // The enum value is the index, so LanguageCultureNames must keep the order of Language. A
    // value out of range gives "en-us".
    return LanguageCultureNames.value(int(lang), LanguageCultureNames.first());
}

Language CultureName::GetLanguage(const QString& culture)
{
    QString text = culture.toLower();
    // "nb-NO" becomes "no-no" here, which then matches "no".
    if (text.startsWith("nb"))
        text.replace("nb", "no");
    // The text may be longer than the name but not shorter: "de-at" gives DE, while "pt" and
    // "pt-pt" do not begin with "pt-br" and end as EN_US.
    for (int i = 0; i < LanguageCultureNames.size(); ++i)
        if (text.startsWith(LanguageCultureNames[i]))
            return Language(i);
    return Language::EN_US;
}

Localisation::OnLocalisationChangedEvent& Localisation::OnLocalisationChanged()
{
    static OnLocalisationChangedEvent event;
    return event;
}

QHash<QString, QString> Localisation::ParseTable(const QString& xml)
{
    QHash<QString, QString> table;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        // The root is at depth 1 and the entries are its direct children at depth 2, whatever
        // their element name.
        if (depth != 2)
            continue;
        const QString key = reader.attributes().value(NameKey).toString();
        const bool named = reader.attributes().hasAttribute(NameKey);
        // Read even for an entry that is then skipped, so that the reader stands past its end and
        // the depth stays right. The attributes must be taken before this, since it moves the
        // reader on.
        const QString inner = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        --depth; // readElementText consumed the end of the element
        if (!named || table.contains(key))
            continue;
        QString value = inner;
        value.replace(LineBreak, "\n");
        table.insert(key, Unescape(value));
    }
    // An error also ends the loop above, so a malformed file still returns the entries gathered
    // until then.
    if (reader.hasError())
        BrennLogger::LogError(Format("[Localisation] {0}", reader.errorString()));
    return table;
}

Language Localisation::GetLanguageFromSystem()
{
    switch (QLocale::system().language()) {
    case QLocale::Danish:
        return Language::DA;
    case QLocale::Dutch:
        return Language::NL;
    case QLocale::Finnish:
        return Language::FI;
    case QLocale::French:
        return Language::FR;
    case QLocale::German:
        return Language::DE;
    case QLocale::Greek:
        return Language::EL;
    case QLocale::Italian:
        return Language::IT;
    case QLocale::NorwegianBokmal:
        return Language::NO;
    case QLocale::NorwegianNynorsk:
        return Language::NO;
    case QLocale::Polish:
        return Language::PL;
    // Portuguese of any country gets PT_BR here, unlike in GetLanguage, where "pt-pt" falls to
    // EN_US.
    case QLocale::Portuguese:
        return Language::PT_BR;
    case QLocale::Russian:
        return Language::RU;
    case QLocale::Spanish:
        return Language::ES;
    case QLocale::Swedish:
        return Language::SV;
    case QLocale::Turkish:
        return Language::TR;
    default:
        return Language::EN_US;
    }
}

void Localisation::SetLanguage(Language language)
{
    if (state().hasLanguageSet && state().language == language)
        return;
    // Set before the table loads and the texts update: UpdateUI calls GetString, which would
    // otherwise find no language set and come back here.
    state().hasLanguageSet = true;
    state().language = language;
    LoadXml(language);
    UpdateUI();
    // Raised last, so that listeners already read the new table.
    OnLocalisationChanged().Raise(language);
}

Language Localisation::GetCurrentLanguage()
{
    SetSystemLanguageIfNone();
    return state().language;
}

QString Localisation::GetCurrentCultureName()
{
    return CultureName::GetCultureName(GetCurrentLanguage());
}

QString Localisation::GetString(const QString& key)
{
    if (key.isEmpty()) {
        BrennLogger::LogError("[Localisation] Empty key");
        return {};
    }
    SetSystemLanguageIfNone();
    return state().lookUp.value(key, key);
}

QString Localisation::GetString(const QString& key, const QString& fallbackKey)
{
    if (key.isEmpty()) {
        BrennLogger::LogError("[Localisation] Empty key");
        return {};
    }
    SetSystemLanguageIfNone();
    // Only a missing key leads to the fallback; an entry with an empty text counts as found. If
    // the fallback is missing too, its key is returned.
    if (const auto found = state().lookUp.constFind(key); found != state().lookUp.constEnd())
        return *found;
    return GetString(fallbackKey);
}

QString Localisation::GetUpperCaseString(const QString& key)
{
    return GetString(key).toUpper();
}

bool Localisation::ContainsKey(const QString& key)
{
    if (key.isEmpty())
        return false;
    SetSystemLanguageIfNone();
    return state().lookUp.contains(key);
}

QString Localisation::GetNativeString(const QString& nativeKey)
{
    if (nativeKey.isEmpty()) {
        BrennLogger::LogError("[Localisation] Empty native key");
        return {};
    }
    SetSystemLanguageIfNone();
    // "back" is looked up as "NATIVE_KEY:back", while a key that has a colon is used as it is.
    // Unlike GetString, an unknown key gives an empty text.
    const QString key =
        nativeKey.contains(NativeLocalisationKeySeparator) ? nativeKey : NativeLocalisationKeyPrefix + nativeKey;
    return state().lookUp.value(key);
}

QHash<QString, QString> Localisation::GetNativeLookupDictionary()
{
    SetSystemLanguageIfNone();
    QHash<QString, QString> native;
    for (auto entry = state().lookUp.constBegin(); entry != state().lookUp.constEnd(); ++entry)
        if (entry.key().contains(NativeLocalisationKeyPrefix))
            native.insert(entry.key(), entry.value());
    return native;
}

const QHash<QString, QString>& Localisation::GetLookupDictionary()
{
    // Does not pick a language itself, so the table is empty until something else has. The
    // reference is to the live table, which SetLanguage replaces and Dispose empties.
    return state().lookUp;
}

void Localisation::RegisterForUpdates(LocalisedString* localisedString)
{
    state().localisedStrings.append(localisedString);
}

Language Localisation::ToLanguage(const QString& culture)
{
    const QString text = culture.toLower();
    // The reverse of GetLanguage: here the text may be the shorter one. "pt" gives PT_BR, but
    // "de-at" gives EN_US.
    for (int i = 0; i < CultureName::LanguageCultureNames.size(); ++i)
        if (CultureName::LanguageCultureNames[i].startsWith(text))
            return Language(i);
    return Language::EN_US;
}

void Localisation::Dispose()
{
    OnLocalisationChanged().Clear();
    state().localisedStrings.clear();
    state().lookUp.clear();
    // With the flag cleared, the next lookup takes the system's language and loads its table
    // again.
    state().hasLanguageSet = false;
}

void LocalisedString::OnStart()
{
    Localisation::RegisterForUpdates(this);
    UpdateText();
}

void LocalisedString::OnEnable()
{
    UpdateText();
}

void LocalisedString::UpdateText()
{
    if (!Key.isEmpty())
        SetText(Localisation::GetString(Key));
}

void LocalisedString::SetText(QString text)
{
    QQuickItem* field = parentItem();
    // Setting a property that the item does not declare would only add a dynamic one that nothing
    // displays.
    if (!field || field->metaObject()->indexOfProperty("text") < 0)
        return;
    // Must come before the capitals, which would turn the two characters into "\N" and hide them
    // from this replacement.
    text.replace("\\n", "\n");
    text.remove('>');
    if (_caps && Localisation::GetCurrentLanguage() != Language::EL)
        text = text.toUpper();
    field->setProperty("text", text);
}

QString LocalisedString::GetText() const
{
    return parentItem() ? parentItem()->property("text").toString() : QString();
}

} // namespace BrennCenterTool
