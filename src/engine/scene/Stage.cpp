#include "engine/scene/Stage.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"

#include <QCoreApplication>
#include <QQuickWindow>

// The window's own list of what asked to be polished is the cheap way to lay out a frame's changes: the public walk
// over every item costs about 2 ms a frame. It is reached only on the versions of Qt that the game is built and tested
// against; on any other, the walk serves.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0) &&                               \
    __has_include(<private/qquickwindow_p.h>)
#include <private/qquickwindow_p.h>
#define LETTARO_WINDOW_POLISH 1
#endif

#include <ranges>

namespace {

QPointer<QQuickItem> root;
QPointer<QQuickWindow> window;
QList<QQuickItem*> layers;

void Resize(double height)
{
    Stage::Root()->setSize({Stage::Width, height});
    for (QQuickItem* layer : std::as_const(layers))
        layer->setSize(root->size());
}

/// Children before their parent, so that a column or row finds what it holds laid out and sized. A child that a
/// polish before it deletes has left the list, which is read afresh for each child.
void PolishTree(QQuickItem* item)
{
    for (qsizetype i = 0; i < item->childItems().size(); ++i)
        PolishTree(item->childItems().at(i));
    item->ensurePolished();
}

Stage::Polish polish = Stage::CanPolishByWindow() ? Stage::Polish::ByWindow : Stage::Polish::ByWalk;

class StageWindow : public QQuickWindow {
public:
    void Fit()
    {
        if (size().isEmpty())
            return;
        Resize(std::clamp(std::round(Stage::Width * height() / width()), Stage::MinHeight, Stage::MaxHeight));
        const double scale = std::min(width() / Stage::Width, height() / Stage::Height());
        root->setScale(scale);
        root->setPosition(QPointF(width() - Stage::Width * scale, height() - Stage::Height() * scale) / 2);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            Application::Quit();
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Resize)
            Fit();
        else if (event->type() == QEvent::WindowStateChange)
            Application::SetPaused(windowStates().testFlag(Qt::WindowMinimized));
        else if (event->type() == QEvent::KeyRelease && IsBackKey(*static_cast<QKeyEvent*>(event)))
            Lifecycle::PressBackKey();
        return QQuickWindow::event(event);
    }

private:
    static bool IsBackKey(const QKeyEvent& key) { return key.key() == Qt::Key_Escape && !key.isAutoRepeat(); }
};

} // namespace

QQuickItem* Stage::Root()
{
    if (!root) {
        root = new QQuickItem;
        root->setTransformOrigin(QQuickItem::TopLeft);
        root->setClip(true);
        SetTag(root, "areaFullScreen");
        for (const Layer layer : EnumValues<Layer>())
            layers.emplaceBack(new QQuickItem(root))->setObjectName(EnumName(layer) + "Layer");
        Resize(MinHeight);
    }
    return root;
}

QQuickItem* Stage::At(Layer layer)
{
    Root();
    return layers[int(layer)];
}

double Stage::Height()
{
    return Root()->height();
}

void Stage::Open(QSize size)
{
    auto* opened = new StageWindow;
    window = opened;
    window->setTitle("Lettaro");
    window->setColor(Qt::black);
    window->setMinimumSize({240, 427});
    window->resize(size);
    Root()->setParentItem(window->contentItem());
    opened->Fit();
    window->show();
    // On the real clock the window draws its first frame at once, before the game loads behind it, so that a start
    // shows at the speed of an empty window. The virtual clock leaves every frame to its steps.
    if (!Clock::IsVirtual())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QQuickWindow* Stage::Window()
{
    return window;
}

bool Stage::CanPolishByWindow()
{
#ifdef LETTARO_WINDOW_POLISH
    return true;
#else
    return false;
#endif
}

void Stage::SetPolish(Polish way)
{
    polish = CanPolishByWindow() ? way : Polish::ByWalk;
}

void Stage::LayOut()
{
    if (!window)
        return;
#ifdef LETTARO_WINDOW_POLISH
    if (polish == Polish::ByWindow) {
        QQuickWindowPrivate::get(window)->polishItems();
        return;
    }
#endif
    // Qt keeps to itself which items asked to be polished, so every item is asked: Qt's columns, rows, lists and
    // layouts do nothing when nothing of theirs changed. The second pass lays out what the first made or resized after
    // it had passed: the rows a list made, the items a layout sized.
    for (int pass = 0; pass < 2; ++pass)
        PolishTree(window->contentItem());
}

void Stage::Close()
{
    if (!root)
        return;
    // Each layer goes whole before the next, as it did while the game ran, and nothing of it waits to be deleted.
    const auto empty = [](QQuickItem* layer) {
        while (!layer->childItems().isEmpty())
            DestroyImmediately(layer->childItems().last());
        Lifecycle::TakeApartAll();
    };
    empty(At(Layer::Scene));
    for (QQuickItem* layer : layers | std::views::reverse)
        empty(layer);
    layers.clear();
    // Objects left for deletion go now, the window lets go of what it keeps for the next frame, and one more frame
    // releases what the destroyed items drew with.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (window) {
        window->releaseResources();
        if (window->isExposed())
            window->grabWindow();
    }
    delete root;
    delete window;
}
