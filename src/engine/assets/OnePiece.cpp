#include "engine/assets/OnePiece.h"

#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

namespace {

thread_local int depth = 0;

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

/// Qt's painter asks the pool whether the drawing thread is one of its own before it shares work out, and draws in
/// one piece when it is. This answers in place of Qt's own, which it asks for every other thread and pool.
bool QThreadPool::contains(const QThread* thread) const
{
    if (depth > 0 && thread == QThread::currentThread() && this == QThreadPool::globalInstance())
        return true;
    using Contains = bool (*)(const QThreadPool*, const QThread*);
    static const auto qtsOwn = reinterpret_cast<Contains>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return qtsOwn(this, thread);
}
