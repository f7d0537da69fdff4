/*
 * Turns configured colours and texts into values ready to show, with a fallback for each. Colours
 * are parsed on first use and kept; texts are looked up again on each call.
 */
#include "helpcenter/ConfigRecords.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace BrennCenterTool::Config {

QColor ColorConfig::Parse(const QString& text)
{
    const QColor parsed(text);
    // QColor also accepts names such as "red"; the '#' test turns those into gray too.
    return text.startsWith('#') && parsed.isValid() ? parsed : QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
}

QColor ColorConfig::GetColor() const
{
    // A change to the text after the first call has no effect on the result.
    if (!_parsedColor)
        _parsedColor = Parse(color);
    return *_parsedColor;
}

QColor ButtonConfig::GetBackgroundColor() const
{
    if (!_parsedBackgroundColor)
        _parsedBackgroundColor = Parse(backgroundColor);
    return *_parsedBackgroundColor;
}

QString TextConfig::GetText(Language language, Language fallbackLanguage, const QString& fallbackKey) const
{
    QString text;
    QString fallbackText;
    for (const LocalisationConfig& entry : localisation) {
        const Language entryLanguage = entry.GetLanguage();
        if (entryLanguage == language) {
            text = entry.value;
            break;
        }
        // With several entries in the fallback language, the last one read wins.
        if (entryLanguage == fallbackLanguage)
            fallbackText = entry.value;
    }
    // An entry with an empty value counts as missing.
    if (text.isEmpty()) {
        Log::Info("Localisation for {0} not found. Falling back to {1}", language, fallbackLanguage);
        text = fallbackText;
    }
    if (text.isEmpty() && !fallbackKey.isEmpty()) {
        Log::Info("Localisation for {0} not found. Falling back to built-in localisation with key: {1}",
                  fallbackLanguage, fallbackKey);
        text = Localisation::GetString(fallbackKey);
    }
    if (text.isEmpty())
        Log::Error("All localisation fallbacks failed!");
    return text;
}

QString MultipleParagraphsConfig::GetParagraphText(int index, Language language, Language fallbackLanguage,
                                                   const QString& fallbackKey) const
{
    if (index >= 0 && index < paragraphs.size())
        return paragraphs[index].GetText(language, fallbackLanguage, fallbackKey);
    return Localisation::GetString(fallbackKey);
}

} // namespace BrennCenterTool::Config

QColor BrennCenterTool::ColorExtension::Luminance(const QColor& color, float lum)
{
    // The step is relative: 0.8 with lum 0.5 gives 1.2, clamped to 1, while lum -0.5 gives 0.4.
    // Black stays black.
    const auto move = [lum](float c) { return std::clamp(c + c * lum, 0.0f, 1.0f); };
    return QColor::fromRgbF(move(color.redF()), move(color.greenF()), move(color.blueF()), 1.0f);
}
