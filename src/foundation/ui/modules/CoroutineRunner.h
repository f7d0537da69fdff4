#pragma once

#include "engine/scene/Node.h"

#include <QMap>

namespace Utils {

/// Runs routines for code that is no node itself, on one node kept across scene loads, optionally under a key so
/// that a second start under the same key replaces the first. A key stays recorded until it is stopped or replaced,
/// even after its routine has ended. Once the runner is disposed or destroyed it runs nothing more in this process.
class CoroutineRunner : public Node {
    Q_OBJECT

public:
    static inline const QString ObjectName = "Core-CoroutineRunner";

    /// An empty handle after disposal.
    static RoutineHandle Run(Routine routine);
    /// Stops the routine recorded under `key` first.
    static RoutineHandle Run(Routine routine, const QString& key);
    static void Stop(const QString& key);
    /// Keyed or not.
    static void StopAll();
    static bool IsRunning(const QString& key);

    /// For good.
    void Dispose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static CoroutineRunner* Runner();
    static void SetUp();

    static inline QPointer<CoroutineRunner> _instance;
    static inline bool _setupComplete = false;
    static inline bool _disposed = false;
    static inline QMap<QString, RoutineHandle> Running;
    bool _isSecondaryCopy = false;
};

} // namespace Utils
