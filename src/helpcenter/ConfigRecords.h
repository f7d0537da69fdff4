#pragma once

#include "engine/core/Json.h"
#include "helpcenter/Localisation.h"

#include <QColor>
#include <QList>

#include <optional>

namespace BrennCenterTool::Config {

/// A text in one language, as the server configures it: "en-us" or "sv-SE" and the text.
struct LocalisationConfig {
    QString language;
    QString value;

    Language GetLanguage() const { return CultureName::GetLanguage(language); }

    void Members(JsonMembers& member)
    {
        member("language", language);
        member("value", value);
    }
};

/// A colour as "#RRGGBB" text; read once, and gray when it cannot be read.
class ColorConfig {
public:
    ColorConfig() = default;
    explicit ColorConfig(const QColor& initial) : color(initial.name(QColor::HexRgb).toUpper()) {}
    virtual ~ColorConfig() = default;

    QString color;

    QColor GetColor() const;
    void Members(JsonMembers& member) { member("color", color); }

protected:
    static QColor Parse(const QString& text);

private:
    mutable std::optional<QColor> _parsedColor;
};

class EnableColorConfig : public ColorConfig {
public:
    using ColorConfig::ColorConfig;
    EnableColorConfig(bool isEnabled, const QColor& initial) : ColorConfig(initial), enabled(isEnabled) {}

    bool enabled = false;

    void Members(JsonMembers& member)
    {
        ColorConfig::Members(member);
        member("enabled", enabled);
    }
};

/// A colour and a text per language.
class TextConfig : public ColorConfig {
public:
    using ColorConfig::ColorConfig;

    QList<LocalisationConfig> localisation;

    /// The text of `language`, else of `fallbackLanguage`, else the translation of `fallbackKey`; logs each step.
    QString GetText(Language language, Language fallbackLanguage, const QString& fallbackKey) const;

    void Members(JsonMembers& member)
    {
        ColorConfig::Members(member);
        member("localisation", localisation);
    }
};

class ButtonConfig : public TextConfig {
public:
    ButtonConfig() = default;
    ButtonConfig(const QColor& text, const QColor& background)
        : TextConfig(text), backgroundColor(background.name(QColor::HexRgb).toUpper())
    {
    }

    QString backgroundColor;

    QColor GetBackgroundColor() const;

    void Members(JsonMembers& member)
    {
        TextConfig::Members(member);
        member("backgroundColor", backgroundColor);
    }

private:
    mutable std::optional<QColor> _parsedBackgroundColor;
};

class MultipleParagraphsConfig : public ColorConfig {
public:
    using ColorConfig::ColorConfig;

    QList<TextConfig> paragraphs;

    /// Paragraph `index`'s text, or the translation of `fallbackKey` when there is no such paragraph.
    QString GetParagraphText(int index, Language language, Language fallbackLanguage, const QString& fallbackKey) const;
    bool HasParagraph(int index) const { return index < paragraphs.size(); }

    void Members(JsonMembers& member)
    {
        ColorConfig::Members(member);
        member("paragraphs", paragraphs);
    }
};

} // namespace BrennCenterTool::Config

namespace BrennCenterTool::ColorExtension {

/// Each of red, green and blue moved by `lum` of itself and clamped; alpha 1.
QColor Luminance(const QColor& color, float lum);

} // namespace BrennCenterTool::ColorExtension
