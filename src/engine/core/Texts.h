#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"

/// The text table: every content/texts/*.json, each a flat object of key and English text.
namespace Texts {

/// Reads the table on a worker, so that the first text asked for does not wait a frame for it.
void ReadAhead();
/// The table in use is the one read ahead.
bool WasReadAhead();

bool Has(const QString& key);
/// A missing key is a fault, and gives the key.
QString Get(const QString& key);

/// Every language reads the English table.
QString Language();
void SetLanguage(const QString& language);
Event<>& OnLanguageChanged();

} // namespace Texts

/// The text of `key`, with its "{0}" places filled.
template <class... Args>
QString Translate(const QString& key, const Args&... arguments)
{
    return Format(Texts::Get(key), arguments...);
}
