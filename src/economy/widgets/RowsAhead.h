#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace Economy {

/// `count` hidden rows of one template for a list that its screen fills once it arrives, each made as a piece of
/// its own: while the screen is made over frames, a row is a step, not within the step that makes the screen's
/// tree; made at once, the screen makes them at once too. They go under this item's parent, after it and in order,
/// and a row that has a property `index` gets its place among them. The screen takes them through `MadeAhead`.
class RowsAhead : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* row MEMBER _row REQUIRED)
    Q_PROPERTY(int count MEMBER _count REQUIRED)

public:
    RowsAhead();
    ~RowsAhead() override;

    /// Whether every row is made, or failed.
    bool IsMade() const;
    /// The rows made, in order.
    QList<QQuickItem*> Rows() const;

protected:
    void componentComplete() override;

private:
    class Making;
    QPointer<QQmlComponent> _row;
    int _count = 0;
    std::vector<std::unique_ptr<Making>> _making;
};

} // namespace Economy
