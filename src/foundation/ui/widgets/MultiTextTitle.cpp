#include "foundation/ui/widgets/MultiTextTitle.h"

#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"

QML_TYPE(MultiTextTitle)

void MultiTextTitle::Collect()
{
    _collected = true;
    _texts.clear();
    ForEachItem(this, [this](QQuickItem* item) {
        // The kit's labels: a text with a text key, which is its translation.
        if (item != this && item->metaObject()->indexOfProperty("textKey") >= 0 &&
            item->metaObject()->indexOfProperty("text") >= 0)
            _texts.append(item);
    });
}

void MultiTextTitle::OnCreate()
{
    Collect();
    if (_translationsKey.trimmed().isEmpty())
        return;
    // A label with the key shows its translation, and follows the language.
    if (!Texts::Get(_translationsKey).isEmpty())
        for (const QPointer<QQuickItem>& label : std::as_const(_texts))
            if (label)
                label->setProperty("textKey", _translationsKey);
}

void MultiTextTitle::SetText(const QString& text)
{
    if (!_collected)
        Collect();
    for (const QPointer<QQuickItem>& label : std::as_const(_texts)) {
        if (!label)
            continue;
        label->setProperty("textKey", QString());
        label->setProperty("text", text);
    }
    _translationsKey.clear();
}
