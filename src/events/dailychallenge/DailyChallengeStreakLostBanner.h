#pragma once

#include "foundation/ui/carousel/BaseBanner.h"

/// The home carousel's banner while a lost streak waits: it shows the days lost, and a tap offers them back.
class DailyChallengeStreakLostBanner : public BaseBanner {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* daysString MEMBER _daysString REQUIRED)

public:
    void Init(int oldStreakCount, bool isInCarousel);
    Q_INVOKABLE void OnClick();
    int OldStreakCount() const { return _oldStreakCount; }

private:
    QPointer<QQuickItem> _daysString;
    int _oldStreakCount = 0;
};
