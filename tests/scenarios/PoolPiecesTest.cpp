// Qt's painter, smooth scaling and image conversions share large work out among the threads of Qt's pool and wait
// for every piece; on a busy machine the main thread sleeps meanwhile. The frames that open home and its screens hand
// the pool no piece of work from the main thread. The pool's own start is wrapped here to count what it is handed.

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/scene/FrameLoop.h"
#include "scenarios/AtHome.h"

#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

#include <chrono>

namespace {

/// When the main thread handed the pool a piece of work, on the steady clock.
std::vector<double> handedAt;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Count()
{
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        handedAt.push_back(Now());
}

template <class Function>
Function QtsOwn(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// The pieces that the main thread handed the pool within the frames run meanwhile, by what was opened.
class PiecesInFrames {
public:
    PiecesInFrames()
    {
        FrameLoop::TimeFrames([this](double seconds, double) {
            const double end = Now(), start = end - seconds;
            for (const double at : handedAt)
                _pieces[_opening] += at >= start && at <= end;
            handedAt.clear();
        });
    }

    ~PiecesInFrames() { FrameLoop::TimeFrames({}); }

    void Opening(const QString& what)
    {
        _opening = what;
        _pieces[what] += 0;
    }

    QMap<QString, int> Pieces() const { return _pieces; }

private:
    QString _opening = "home at start";
    QMap<QString, int> _pieces;
};

} // namespace

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
// Later Qts make a runnable of a function inline and start that.
void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    Count();
    static const auto start =
        QtsOwn<void (*)(QThreadPool*, std::function<void()>, int)>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    start(this, std::move(functionToRun), priority);
}
#endif

void QThreadPool::start(QRunnable* runnable, int priority)
{
    Count();
    static const auto start = QtsOwn<void (*)(QThreadPool*, QRunnable*, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    start(this, runnable, priority);
}

TEST(PoolPieces, OpeningHomeTheShopTheTilesTheChaptersAndTheGemsShopHandsQtsPoolNoPieceInAFrame)
{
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
    QStringList handed;
    for (const auto& [what, pieces] : counted.Pieces().asKeyValueRange())
        if (pieces > 0)
            handed.append(Format("{0}: {1}", what, pieces));
    EXPECT_EQ(handed, QStringList());
}
