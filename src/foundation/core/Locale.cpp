/*
 * Defines the known languages and matches texts to them by code, ignoring case.
 */
#include "foundation/core/Locale.h"

#include "engine/core/Format.h"

// These are built during static initialisation, so another file's static initialiser must not rely
// on them or on All(), which copies them once.
const Locale Locale::Default("default");
const Locale Locale::English("en");
const Locale Locale::Swedish("sv");
const Locale Locale::Norwegian("no");
const Locale Locale::Danish("da");
const Locale Locale::Finish("fi");
const Locale Locale::German("de");
const Locale Locale::Dutch("nl");
const Locale Locale::Italian("it");
const Locale Locale::Spanish("es");
const Locale Locale::French("fr");
const Locale Locale::Portuguese("pt");
const Locale Locale::Greek("el");
const Locale Locale::Turkish("tr");
const Locale Locale::Russian("ru");
const Locale Locale::Polish("pl");

const QList<Locale>& Locale::All()
{
    static const QList<Locale> rows{Default, English, Swedish, Norwegian,  Danish, Finish,  German,  Dutch,
                                    Italian, Spanish, French,  Portuguese, Greek,  Turkish, Russian, Polish};
    return rows;
}

Locale Locale::Parse(const QString& text)
{
    if (text.isEmpty())
        return English;
    // "nb_NO" is cut to "nb" and then becomes "no", which finds Norwegian; "default" finds the
    // Default row.
    QString code = text.section('-', 0, 0).section('_', 0, 0);
    if (code.compare("nb", Qt::CaseInsensitive) == 0)
        code = "no";
    for (const Locale& row : All()) {
        if (row._locale.compare(code, Qt::CaseInsensitive) == 0)
            return row;
    }
    return English;
}

bool Locale::Equals(const QVariant& other) const
{
    if (other.metaType() == QMetaType::fromType<Locale>())
        return Equals(other.value<Locale>());
    // The text is compared whole, without Parse: the locale "pt" equals "PT" but not "pt-BR".
    if (other.metaType() == QMetaType::fromType<QString>())
        return _locale.compare(other.toString(), Qt::CaseInsensitive) == 0;
    // An invalid variant has no text of its own, so the message names it "null".
    throw ArgumentError(Format("The provided value '{0}' is not a valid {1} or a string",
                               other.isValid() ? other.toString() : QString("null"), QString("Locale")));
}

size_t qHash(const Locale& locale, size_t seed)
{
    // Folded so that locales equal under Equals share a hash.
    return qHash(locale.ToString().toCaseFolded(), seed);
}
