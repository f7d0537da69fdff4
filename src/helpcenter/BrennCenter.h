#pragma once

#include "connector/wire/records/KeyValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "helpcenter/BrennCenterEventArgs.h"
#include "helpcenter/Localisation.h"
#include "helpcenter/PageWrapper.h"
#include "helpcenter/PrivacyManager.h"
#include "helpcenter/TermsWrapper.h"
#include "helpcenter/TrackingWrapper.h"
#include "helpcenter/Views.h"
#include "helpcenter/data/DataManagementWrapper.h"
#include "helpcenter/help/HelpCenterWrapper.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>

#include <memory>

class QueueExecutor;

namespace BrennCenterTool {

/// Stateless helpers that the game uses through the centre.
class Utils {
public:
    Language GetLanguage(const QString& cultureName) const { return CultureName::GetLanguage(cultureName); }
};

/// The help and privacy centre: one screen layer over the game with its own screens, translations and theme. It
/// shows itself while any of its screens is open, and holds the privacy manager.
class BrennCenter : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* container MEMBER _container REQUIRED)
    Q_PROPERTY(QQuickItem* eventSystem MEMBER _eventSystem)
    Q_PROPERTY(BrennCenterTool::OrientationManager* orientationManager MEMBER _orientationManager)
    Q_PROPERTY(BrennCenterTool::PrivacyManager* privacyManager MEMBER _privacyManager REQUIRED)
    Q_PROPERTY(BrennCenterTool::TermsWrapper* terms MEMBER _terms REQUIRED)
    Q_PROPERTY(BrennCenterTool::TrackingWrapper* tracking MEMBER _tracking REQUIRED)
    /// The reader of the texts that ship with the game.
    Q_PROPERTY(BrennCenterTool::PageWrapper* pages MEMBER _pages REQUIRED)
    /// The help and data screens, made into the container ahead of their first opening (MakeScreensAhead) or at it.
    Q_PROPERTY(QQmlComponent* helpCenterScreen MEMBER _helpCenterScreen REQUIRED)
    Q_PROPERTY(QQmlComponent* dataManagementScreen MEMBER _dataManagementScreen REQUIRED)
    /// How far a press travels before it is a drag, for the centre's own press areas.
    Q_PROPERTY(double dragThreshold READ DragThreshold NOTIFY dragThresholdChanged)

public:
    using BrennCenterEvent = Event<const BrennCenter*, const BrennCenterEventArgs&>;

    /// The template that the game puts on the overlay layer once, for the whole run.
    static inline const QString TemplateName = "BrennCenter";

    ~BrennCenter() override;

    /// Null, with an error line, when the game has not put the centre's template on the stage.
    static BrennCenter* Instance();
    /// Null, silently, when there is none.
    static BrennCenter* Existing() { return _instance; }
    static void Init(QueueExecutor* queueExecutor);
    static bool IsInitialised() { return _isInitialised; }
    static void SetIsInitialised(bool initialised) { _isInitialised = initialised; }

    static HelpCenterWrapper* HelpCenter();
    static DataManagementWrapper* DataManagement();
    static TermsWrapper* TermsOfService();
    static TrackingWrapper* Tracking();
    static PageWrapper* Pages();
    /// Shows the page of ours that the address names ("page:terms"), over whatever the centre shows; false, with
    /// nothing shown, for any other address.
    static bool ShowPage(const QString& address);
    static BrennCenterTool::Utils& Utils();
    static bool IsOpen();
    BrennCenterTool::PrivacyManager* PrivacyManager() const { return _privacyManager; }
    TermsWrapper* Terms() const { return _terms; }

    static BrennCenterEvent& OnInteraction();
    static void TriggerEvent(const BrennCenterEventArgs& args);
    static void TrackCustomEvent(const QString& eventName);
    static void TrackCustomEvent(const QString& eventName, const QList<KeyValue>& tracksData);

    /// Makes the help and data screens, which nothing opens while the game starts, a little a frame from `after`
    /// seconds on. Asked for before that, a screen is made at once.
    void MakeScreensAhead(double after);

    void OpenBrennCenter(qint64 userId, Language language, const QString& username);
    void CloseBrennCenter();

    double DragThreshold() const { return _dragThreshold; }
    const QList<QPointer<AbstractViewWrapper>>& OpenWrappers() const { return _viewWrappers; }

signals:
    void dragThresholdChanged();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// The centre's screens cover the game: a press that none of them answers goes no further.
    bool WantsBackKey() const override { return _container && _container->isVisible(); }

private:
    Routine MakeScreensOverFrames(double after);
    /// The screen, made now unless it was made before; what was made of it ahead is finished.
    template <class Screen>
    Screen* Made(QPointer<Screen>& made, QQmlComponent* source, std::unique_ptr<Templates::Incubation>& making);
    void OnWrapperOpenedHandler(AbstractViewWrapper* wrapper, qint64 userId, Language language,
                                const QString& username);
    void OnWrapperClosedHandler(AbstractViewWrapper* wrapper);
    bool UpdateEventSystem();
    void UpdateCanvasScaler();
    void OnOrientationChangedHandler() { UpdateCanvasScaler(); }

    static inline QPointer<BrennCenter> _instance;
    static inline bool _loading = false;
    static inline bool _isInitialised = false;

    QPointer<QQuickItem> _container;
    QPointer<QQuickItem> _eventSystem;
    QPointer<OrientationManager> _orientationManager;
    QPointer<BrennCenterTool::PrivacyManager> _privacyManager;
    QPointer<TermsWrapper> _terms;
    QPointer<TrackingWrapper> _tracking;
    QPointer<PageWrapper> _pages;
    QPointer<HelpCenterWrapper> _helpCenter;
    QPointer<DataManagementWrapper> _dataManagement;
    QPointer<QQmlComponent> _helpCenterScreen;
    QPointer<QQmlComponent> _dataManagementScreen;
    std::unique_ptr<Templates::Incubation> _helpCenterMaking;
    std::unique_ptr<Templates::Incubation> _dataManagementMaking;
    QueueExecutor* _queueExecutor = nullptr;
    QList<QPointer<AbstractViewWrapper>> _viewWrappers;
    int _originalFrameRate = 60;
    double _originalDragThreshold = 16;
    double _dragThreshold = 16;
    /// 0 matches the width, 1 the height.
    double _containerCanvasScaler = 0;
    bool _isInstance = false;
};

} // namespace BrennCenterTool
