// The events of the application around the game: start-up, popups, settings, connectivity and diagnostics.

#include "analytics/AnalyticsInterface.h"
#include "analytics/AnalyticsSources.h"
#include "backend/Corvane.h"
#include "engine/core/Log.h"
#include "shell/popups/PopupManager.h"

using namespace AnalyticsSources;

namespace {

/// One decimal and a point, whatever the device's language.
QString OneDecimal(float seconds)
{
    // QString::number ignores the locale, unlike QLocale::toString, so 12.34 becomes "12.3" on a
    // German device as well. The result is text, so the event carries a string and not a number.
    return QString::number(double(seconds), 'f', 1);
}

// Shared by the three diagnostic events below. The trace goes to the error log behind its prefix,
// and to analytics under the key StackTrace without that prefix, so changing a log line does not
// affect the event.
void ReportTrace(const QString& name, const QString& logLine, const QString& stackTrace)
{
    Log::Error(logLine + stackTrace);
    AnalyticsInterface::LogEvent(name, AnalyticsData().Add("StackTrace", stackTrace));
}

} // namespace

void AnalyticsInterface::FirstRunLocale(const QString& ourLocale, const QString& phoneLocale)
{
    LogEvent("FirstRunLocale", AnalyticsData().Add("OurLocale", ourLocale).Add("PhoneLocale", phoneLocale));
}

// An empty type leaves the field out altogether instead of sending an empty string, so the event
// itself is still counted.
void AnalyticsInterface::OnOpenedFromNotification(const QString& notificationType)
{
    LogEvent("OpenedFromNotification",
             AnalyticsData().AddIf(!notificationType.isEmpty(), "NotificationType", notificationType));
}

// The level is read while the popup event is being logged, so it is the player's level at that
// moment; without a stored state it comes from a new record.
void AnalyticsInterface::OnOpenPopup(PopupTypes popupType)
{
    LogEvent("OnOpenPopup", AnalyticsData().Add("PopupType", popupType).Add("PlayerLevel", PlayerLevel()));
}

// The event has no fields of its own; its name alone carries the information.
void AnalyticsInterface::OnSettingsOpen()
{
    LogEvent("SettingsPageOpen", AnalyticsData());
}

void AnalyticsInterface::OnChangeLanguage(const QString& oldLanguage, const QString& newLanguage)
{
    LogEvent("LanguageChanged", AnalyticsData().Add("OldLanguage", oldLanguage).Add("NewLanguage", newLanguage));
}

void AnalyticsInterface::OnChangeJFYSetting(bool isEnabled)
{
    LogEvent("JFYSettingChanged", AnalyticsData().Add("IsEnabled", isEnabled));
}

void AnalyticsInterface::OnSnoozeJFYSetting()
{
    LogEvent("JFYSnooze", AnalyticsData());
}

void AnalyticsInterface::OnChangeSound(bool muted)
{
    LogEvent("SoundChanged", AnalyticsData().Add("Muted", muted));
}

void AnalyticsInterface::OnHelpCenterOpen()
{
    LogEvent("HelpCenterOpen", AnalyticsData());
}

// Logs nothing and ignores the popup type: it only ends this object's subscription to
// OnPopupDismissed. Existing() is used for the popup manager, and a missing one simply means there
// is nothing to unsubscribe from.
void AnalyticsInterface::OnEnableNotifications(PopupTypes)
{
    if (PopupManager* popups = PopupManager::Existing())
        if (AnalyticsInterface* self = Instance())
            popups->OnPopupDismissed.Unsubscribe(self);
}

void AnalyticsInterface::OnConnectionStatusChanged(bool online)
{
    LogEvent("ConnectionStatusChanged", AnalyticsData().Add("PlayerOnline", online));
}

// All ten durations are floats, so the compiler cannot notice two swapped arguments; callers must
// keep the declared order. Each value is sent as text with one decimal, so 0.04 arrives as "0.0".
void AnalyticsInterface::OnStartupSequenceDone(float total, float login, float loading, float refresh, float settings,
                                               float userState, float friends, float events, float products,
                                               float store)
{
    LogEvent("StartupSequenceDone", AnalyticsData()
                                        .Add("TotalTime", OneDecimal(total))
                                        .Add("LoginTime", OneDecimal(login))
                                        .Add("LoadingTime", OneDecimal(loading))
                                        .Add("RefreshTime", OneDecimal(refresh))
                                        .Add("SettingsTime", OneDecimal(settings))
                                        .Add("UserStateTime", OneDecimal(userState))
                                        .Add("FriendsTime", OneDecimal(friends))
                                        .Add("EventsTime", OneDecimal(events))
                                        .Add("ProductsTime", OneDecimal(products))
                                        .Add("StoreInitTime", OneDecimal(store)));
}

// Unlike the other events in this group, the fields pass through GetEventAndAddGameData before
// logging, with all three of its switches off.
void AnalyticsInterface::OnFreshUserDetectFail(bool hasUserName, const QString& userName, bool resettingTutorial)
{
    AnalyticsData data = AnalyticsData()
                             .Add("HasUserName", hasUserName)
                             .Add("UserName", userName)
                             .Add("ResettingTutorial", resettingTutorial);
    LogEvent("FreshUserDetectFail", GetEventAndAddGameData(data, false, false, false));
}

void AnalyticsInterface::OnPlayerResetCatchDisk(const QString& stackTrace)
{
    ReportTrace("PlayerResetCatchDisk", "OnPlayerResetCatchDisk. StackTrace: ", stackTrace);
}

void AnalyticsInterface::OnPlayerResetCatchServer(const QString& stackTrace)
{
    ReportTrace("PlayerResetCatchServer", "OnPlayerResetCatchServer. StackTrace: ", stackTrace);
}

// The log prefix here lacks the "On" that the two reset events use, so a log search for the
// handler's name will not find it.
void AnalyticsInterface::OnUserStateDefaultSet(const QString& stackTrace)
{
    ReportTrace("UserStateDefaultSet", "UserStateDefaultSet. StackTrace: ", stackTrace);
}
