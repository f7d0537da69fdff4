#pragma once

#include <QObject>
#include <QPointer>
#include <QVector3D>

/// Gives super users the debug panel: holding a finger three seconds on an empty part of the screen, or five shakes
/// of the device, opens or closes it. It also fills the panel's information rows, sets the engine's log output and
/// the logging of request bodies by the flag, and keeps a rich-text copy of the log. On the desktop the key F9
/// stands in for a shake.
class DebuggerController : public QObject {
    Q_OBJECT

public:
    static constexpr double MIN_TOUCH_TIME = 3.0;
    static constexpr int MaxBufferLength = 10'000;

    /// What the pointer and the device did this frame, as the window reports it.
    struct Input {
        /// A finger or the primary mouse button is down.
        bool pointerDown = false;
        /// The control that the current press went down on, if any.
        QPointer<QObject> pressedControl;
        /// The device's acceleration in g.
        QVector3D acceleration;
    };

    DebuggerController();
    ~DebuggerController() override;

    void OnUpdate();
    void InitDebuggerInfoPane();
    void ToggleDebugPanel();
    void SetLoggingEnabled();
    void OnLog(const QString& message, const QString& stackTrace, const QString& logType);
    /// Waits in steps of a second until the player has a push token.
    void DisplayPushToken();

    /// Set when the game was started to print its whole log; logging then never narrows to errors.
    static inline bool PrintFullLog = false;

    Input input;
    const QString& Log() const { return _builder; }
    const QString& ErrorLog() const { return _errorBuilder; }
    int ShakeCount() const { return _shakeCount; }
    static double TouchTime() { return touchTime; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckTapAndHold();
    void CheckShakeAndBake();

    QPointer<QObject> currEventTarget;
    QPointer<QObject> lastEventTarget;
    static inline double touchTime = 0;
    double _shakeDetectionThreshold = 18;
    double _minShakeInterval = 0.2;
    double _timeSinceLastShake = -1e9;
    qint32 _shakeCount = 0;
    bool _lastVisibleState = false;
    QString _builder;
    QString _errorBuilder;
    bool _isInited = false;
    int _logSink = -1;
    bool _shakeKeyDown = false;
};
