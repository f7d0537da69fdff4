#pragma once

#include "engine/core/Json.h"

#include <QStringList>

#include <optional>

/// A word list asset of "worddictionary/": the bot list in ascending order, or a daily list in its fixed order.
class WordDictionary {
public:
    QStringList words;

    /// The list "worddictionary/<name>.json"; nothing, with a logged warning, when it is missing or unreadable.
    static std::optional<WordDictionary> Load(const QString& name);

    bool ContainsWord(const QString& word) const { return indexOf(word) != -1; }
    /// Binary search of the ascending list.
    int indexOf(const QString& word) const;
    bool WordExistsBeginningWith(const QString& startString) const;
    /// A word picked with the shared generator. The list must not be empty.
    QString GetRandomWord() const;
    /// Picks until a word of at most `maxLength` letters comes up; a null string, with a logged error, when the
    /// list holds none.
    QString GetRandomWord(int maxLength) const;
    QStringList GetAllWords(int maxLength) const;

    void Members(JsonMembers& member) { member("words", words); }
};
