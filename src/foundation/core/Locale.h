#pragma once

#include "engine/core/Faults.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QVariant>

/// The language a text is in, as a lower-case code.
class Locale {
public:
    Locale() = default;
    explicit Locale(QString code) : _locale(std::move(code)) {}

    static const Locale Default;
    static const Locale English;
    static const Locale Swedish;
    static const Locale Norwegian;
    static const Locale Danish;
    static const Locale Finish; // sic: stored tables and callers use this name
    static const Locale German;
    static const Locale Dutch;
    static const Locale Italian;
    static const Locale Spanish;
    static const Locale French;
    static const Locale Portuguese;
    static const Locale Greek;
    static const Locale Turkish;
    static const Locale Russian;
    static const Locale Polish;
    /// Every row above, in that order.
    static const QList<Locale>& All();

    /// English for an empty text or an unknown language; a region ("pt-BR", "pt_BR") is dropped, and "nb" is "no".
    static Locale Parse(const QString& text);

    QString ToString() const { return _locale; }
    operator QString() const { return _locale; }

    /// Against a Locale or a text, case ignored. Anything else throws, naming the value.
    bool Equals(const QVariant& other) const;
    bool Equals(const Locale& other) const { return _locale.compare(other._locale, Qt::CaseInsensitive) == 0; }
    bool operator==(const Locale& other) const { return Equals(other); }

private:
    QString _locale;
};

/// Thrown when a Locale is compared with something that is neither a Locale nor a text.
class ArgumentError : public Exception {
public:
    using Exception::Exception;
};

size_t qHash(const Locale& locale, size_t seed = 0);

Q_DECLARE_METATYPE(Locale)
