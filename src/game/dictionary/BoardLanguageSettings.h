#pragma once

#include "engine/core/Json.h"
#include "game/rules/DictionaryCode.h"

#include <QList>
#include <QString>

/// One language's tiles and word assets, as content/words/languages.json lists them.
class BoardLanguageSettings {
public:
    /// One kind of tile.
    struct BoardLanguageLetter {
        QString m_character; ///< one upper-case letter
        int m_pointScore = 0;
        int m_count = 0;

        void Members(JsonMembers& member)
        {
            member("m_character", m_character);
            member("m_pointScore", m_pointScore);
            member("m_count", m_count);
        }
    };

    DictionaryCode m_dictionaryCode = DictionaryCode::en;
    QString m_dictionaryAssetName;    ///< the word graph, and the name of its cache file
    QString m_freqListDictionaryName; ///< the bot word list; the daily list adds "_DC_shuffled"
    QString m_vowels;
    QList<BoardLanguageLetter> m_letterSetup;

    const QList<BoardLanguageLetter>& GetLetters() const { return m_letterSetup; }
    /// The points of the letter; -1 when the language has no such tile.
    int GetScoreForLetter(QChar letter) const;
    const QString& GetVowels() const { return m_vowels; }
    const QString& GetDictionaryReference() const { return m_dictionaryAssetName; }
    const QString& GetFrequenceReference() const { return m_freqListDictionaryName; }
    DictionaryCode GetDictionaryCode() const { return m_dictionaryCode; }

    void Members(JsonMembers& member)
    {
        member("m_dictionaryCode", m_dictionaryCode);
        member("m_dictionaryAssetName", m_dictionaryAssetName);
        member("m_freqListDictionaryName", m_freqListDictionaryName);
        member("m_vowels", m_vowels);
        member("m_letterSetup", m_letterSetup);
    }
};
