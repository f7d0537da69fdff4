#include "engine/assets/OnePiece.h"

#include <QThread>
#include <QThreadPool>

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
#include <dlfcn.h>
#endif

namespace {

thread_local int depth = 0;

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
/// From Qt 6.6 the painter shares its work out among a pool of Qt Gui's own, which Qt leaves out when this is set:
/// then every thread draws in one piece, as the workers do on Qt's pool and the main thread does under a `OnePiece`.
/// It is read once, as the painter first asks for its pool, so it is set before anything runs.
const bool sharedPoolOff = [] {
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
    return true;
}();
#endif

} // namespace

OnePiece::OnePiece()
{
    ++depth;
}

OnePiece::~OnePiece()
{
    --depth;
}

bool OnePiece::Here()
{
    return depth > 0;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
/// Qt's painter asks the global pool whether the drawing thread is one of its own before it shares work out, and
/// draws in one piece when it is. This answers in place of Qt's own, which it asks for every other thread and pool.
bool QThreadPool::contains(const QThread* thread) const
{
    if (depth > 0 && thread == QThread::currentThread() && this == QThreadPool::globalInstance())
        return true;
    using Contains = bool (*)(const QThreadPool*, const QThread*);
    static const auto qtsOwn = reinterpret_cast<Contains>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return qtsOwn(this, thread);
}
#endif
