#pragma once

#include "foundation/ui/widgets/FillableBar.h"

/// A fill bar with a label of the form current/max.
class ProgressBar : public Node {
    Q_OBJECT

public:
    /// Finds the first label and the first fill bar below it, hidden ones too.
    void Initialize();
    /// `max` must be above 0.
    void SetProgress(int current, int max);
    void SetProgress(double fraction, int current, int max);

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _progressText;
    QPointer<FillableBar> _fillableBar;
};
