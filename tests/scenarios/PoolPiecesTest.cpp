// Qt's painter, smooth scaling and image conversions share large work out among the threads of Qt's pool and wait
// for every piece; on a busy machine the main thread sleeps meanwhile. The frames that open home and its screens hand
// the pool no piece of work from the main thread. Every thread that the pool has is held through each frame, as a busy
// machine might hold them, so that a piece handed to it waits: a frame that outlasts a few seconds waited for one.
// From Qt 6.6 the painter hands its pieces to a pool of Qt Gui's own instead, which the game turns off.

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/scene/FrameLoop.h"
#include "scenarios/AtHome.h"

#include <QSemaphore>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

/// The frames that waited for Qt's pool, by what was opened.
class PiecesInFrames {
public:
    PiecesInFrames()
    {
        FrameLoop::TimeFrames([this](double, double) { LetGo(); }, [this] { Hold(); });
    }

    ~PiecesInFrames()
    {
        FrameLoop::TimeFrames({});
        LetGo();
    }

    void Opening(const QString& what)
    {
        _opening = what;
        _waited[what] += 0;
    }

    QMap<QString, int> Waited() const { return _waited; }

private:
    /// Takes every thread of the pool that is free, and lets them go after a few seconds if the frame has not ended.
    void Hold()
    {
        QThreadPool& pool = *QThreadPool::globalInstance();
        _held = std::max(0, pool.maxThreadCount() - pool.activeThreadCount());
        _release = std::make_shared<QSemaphore>();
        _finished = std::make_shared<QSemaphore>();
        auto started = std::make_shared<QSemaphore>();
        for (int i = 0; i < _held; ++i)
            pool.start([started, release = _release, finished = _finished] {
                started->release();
                release->acquire();
                finished->release();
            });
        started->tryAcquire(_held, 10000);
        _ended = false;
        _watch = std::jthread([this, release = _release, held = _held] {
            std::unique_lock lock(_mutex);
            if (!_changed.wait_for(lock, std::chrono::seconds(3), [&] { return _ended; })) {
                _waited[_opening] += 1;
                release->release(held);
            }
        });
    }

    void LetGo()
    {
        if (!_release)
            return;
        {
            const std::scoped_lock lock(_mutex);
            _ended = true;
        }
        _changed.notify_all();
        _watch = {};
        _release->release(_held);
        _release.reset();
        _finished->tryAcquire(_held, 10000);
    }

    QString _opening = "home at start";
    QMap<QString, int> _waited;
    int _held = 0;
    std::shared_ptr<QSemaphore> _release, _finished;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _ended = false;
    std::jthread _watch;
};

} // namespace

TEST(PoolPieces, OpeningHomeTheShopTheTilesTheChaptersAndTheGemsShopHandsQtsPoolNoPieceInAFrame)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The painter's pieces would go to Qt Gui's pool of its own, which is not held here: the game turns it off.
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"));
#endif
    PiecesInFrames counted;
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const auto open = [&](const QString& what, const QStringList& taps, bool closeByBack) {
        counted.Opening(what);
        for (const QString& tap : taps) {
            ASSERT_TRUE(driver.Tap(tap) || (driver.Until(tap, 5) && driver.Tap(tap))) << qPrintable(tap);
            RunSeconds(2);
        }
        counted.Opening("leaving " + what);
        if (closeByBack) {
            driver.Back();
            RunSeconds(1);
            DismissPopups();
        }
    };
    open("shop tab", {"ShopTab"}, false);
    open("tiles tab", {"TilesTab"}, false);
    open("home tab", {"HomeTab"}, false);
    open("chapters", {"chapter"}, true);
    open("tiles hub", {"tiles"}, true);
    open("gems shop", {"gemsShop"}, true);
    QStringList waited;
    for (const auto& [what, frames] : counted.Waited().asKeyValueRange())
        if (frames > 0)
            waited.append(Format("{0}: {1} frames", what, frames));
    EXPECT_EQ(waited, QStringList());
}
