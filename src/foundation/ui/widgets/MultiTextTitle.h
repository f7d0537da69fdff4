#pragma once

#include "engine/scene/Node.h"

/// Writes one text into every label below it, such as the face and the shadow of a title. With a text key they all
/// show its translation and follow the language; SetText writes a literal text that no language change replaces.
class MultiTextTitle : public Node {
    Q_OBJECT
    Q_PROPERTY(QString translationsKey MEMBER _translationsKey)

public:
    void SetText(const QString& text);

    QString _translationsKey;

protected:
    void OnCreate() override;

private:
    void Collect();

    QList<QPointer<QQuickItem>> _texts;
    bool _collected = false;
};
