/*
 * Writes the UTC date into the parent's `text`, and reports a parent that is missing or declares
 * no such property.
 */
#include "foundation/ui/widgets/CurrentDateText.h"

#include "engine/core/Clock.h"
#include "engine/scene/QmlType.h"

#include <QLocale>

QML_TYPE(CurrentDateText)

void CurrentDateText::OnStart()
{
    QQuickItem* label = parentItem();
    if (!label || !label->setProperty("text", QLocale().toString(Clock::UtcNow().ToQDate(), QLocale::LongFormat)))
        Faults::Report("A CurrentDateText must sit in a label");
}
