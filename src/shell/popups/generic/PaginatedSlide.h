#pragma once

#include "shell/slides/SlideBase.h"

#include <QVariant>

/// One page of a paged popup, with the text keys of its title and body.
class PaginatedSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QString translationTitleKey MEMBER _translationTitleKey)
    Q_PROPERTY(QString translationDescKey MEMBER _translationDescKey)

public:
    QString TranslationTitleKey() const { return _translationTitleKey; }
    QString TranslationDescKey() const { return _translationDescKey; }
    QVariant CustomData() const { return _customData; }
    void SetCustomData(const QVariant& data) { _customData = data; }

private:
    QString _translationTitleKey;
    QString _translationDescKey;
    QVariant _customData;
};
