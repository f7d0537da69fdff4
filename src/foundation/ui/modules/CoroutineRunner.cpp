/*
 * Static calls reach one shared node through Runner(), which finds or spawns it, while `Running`
 * maps each key to the handle last started under it. Once `_disposed` is set, Runner() gives null
 * and the calls do nothing.
 */
#include "foundation/ui/modules/CoroutineRunner.h"

#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"

QML_TYPE(Utils::CoroutineRunner, "CoroutineRunner")

using Utils::CoroutineRunner;

CoroutineRunner* CoroutineRunner::Runner()
{
    if (_disposed)
        return nullptr;
    if (!_instance) {
        // An object with the tag wins over a runner placed elsewhere, even when it holds none yet;
        // one is then spawned under it.
        if (QQuickItem* tagged = FindWithTag(ObjectName)) {
            auto* runner = FindBelow<CoroutineRunner>(tagged);
            _instance = runner ? runner : Spawn<CoroutineRunner>(tagged);
        } else if (auto* placed = FindBelow<CoroutineRunner>(Stage::Root())) {
            _instance = placed;
        } else {
            _instance = Spawn<CoroutineRunner>(Stage::At(Layer::Managers));
        }
    }
    SetUp();
    return _instance;
}

void CoroutineRunner::SetUp()
{
    // The flag is set only when there is a node, so a call without one does not use up the set-up.
    if (!_instance || std::exchange(_setupComplete, true))
        return;
    _instance->SetTag(ObjectName);
    _instance->setObjectName(ObjectName);
    // Only the scene is replaced by a scene load.
    if (!_instance->parentItem() || Stage::At(Layer::Scene)->isAncestorOf(_instance))
        SetParent(_instance, Stage::At(Layer::Managers));
}

void CoroutineRunner::OnCreate()
{
    if (_instance && _instance != this) {
        // Marks the copy so that its own OnDestroy leaves the shared runner and its routines
        // alone.
        _isSecondaryCopy = true;
        Destroy(this);
        return;
    }
    _instance = this;
    SetUp();
}

void CoroutineRunner::OnDestroy()
{
    if (!_isSecondaryCopy && (!_instance || _instance == this))
        Dispose();
}

void CoroutineRunner::Dispose()
{
    // Set before anything is stopped, so a Run made meanwhile gets an empty handle instead of a
    // new node.
    if (std::exchange(_disposed, true))
        return;
    _setupComplete = false;
    for (RoutineHandle& handle : Running)
        handle.Stop();
    Running.clear();
    if (_instance)
        _instance->StopAllRoutines();
    _instance = nullptr;
}

RoutineHandle CoroutineRunner::Run(Routine routine)
{
    CoroutineRunner* runner = Runner();
    return runner ? runner->StartRoutine(std::move(routine)) : RoutineHandle();
}

RoutineHandle CoroutineRunner::Run(Routine routine, const QString& key)
{
    if (_disposed)
        return {};
    if (auto recorded = Running.find(key); recorded != Running.end()) {
        recorded->Stop();
        // Erased before the start, so an entry found afterwards can only come from the new routine
        // itself.
        Running.erase(recorded);
    }
    const RoutineHandle handle = Run(std::move(routine));
    // The routine ran up to its first wait, and may have started another under the same key meanwhile.
    if (auto meanwhile = Running.find(key); meanwhile != Running.end())
        meanwhile->Stop();
    // The outer call wins: if A, run under "x", starts B under "x" before its first wait, B is
    // stopped and A is recorded.
    Running.insert(key, handle);
    return handle;
}

void CoroutineRunner::Stop(const QString& key)
{
    if (!Runner())
        return;
    if (auto recorded = Running.find(key); recorded != Running.end()) {
        recorded->Stop();
        Running.erase(recorded);
    }
}

void CoroutineRunner::StopAll()
{
    CoroutineRunner* runner = Runner();
    if (!runner)
        return;
    runner->StopAllRoutines();
    Running.clear();
}

bool CoroutineRunner::IsRunning(const QString& key)
{
    // Asking may create the runner, as Runner() does for any caller.
    return Runner() && Running.contains(key);
}
