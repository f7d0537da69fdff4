/*
 * Fetches the game's settings, stores them and decides when they are old enough to fetch again. A
 * login requests them at once, while TryRefreshData does so only when the last successful fetch is
 * older than the interval. Each success writes the stored settings and restarts their age, and the
 * store's update event is passed on through the module's own event.
 */
#include "backend/CommonMethods.h"

#include "backend/Utils.h"
#include "connector/wire/records/user/SessionUser.h"
#include "engine/core/Clock.h"

using CorvaneApi::Utils;

auto CommonRequests::Settings(const QString& adConfigId) const -> Answer<RequestSettings>
{
    RequestSettings request;
    request.adConfigId = adConfigId;
    // The plain user record has no device id; the session form carries it, and writes through the same member.
    auto user = std::make_shared<SessionUser>();
    user->deviceId = Utils()->GetDeviceId();
    request.user = user;
    return Send(std::move(request));
}

CommonMethods::CommonMethods() : _settingsData(std::make_shared<SettingsPersistedData>())
{
    // Without a configured entry _adConfig stays empty, and the request is then built with an
    // empty id.
    if (const CorvaneConfig::AdConfig* configured = CorvaneConfig::Instance().GetAdConfig())
        _adConfig = *configured;
}

void CommonMethods::Init(const CorvaneMethodsParams& parameters)
{
    CorvaneMethods::Init(parameters);
    _settingsData->OnUpdated.Subscribe(
        this, [this](const std::shared_ptr<::SettingsData>& data) { _onSettingsUpdated.Raise(data); });
}

void CommonMethods::OnLogin(const LoginResult&)
{
    RequestGetSettings();
}

void CommonMethods::OnLogout(bool clearPersistence)
{
    if (clearPersistence)
        _settingsData->ClearMemoryAndFile();
    // With the time forgotten, IsTimeToRefresh is false until a fetch succeeds again, so
    // TryRefreshData asks for nothing meanwhile.
    _settingsLastRequestedTime.reset();
}

void CommonMethods::TryRefreshData()
{
    if (IsTimeToRefresh())
        RequestGetSettings();
}

Promise<std::shared_ptr<::Settings>> CommonMethods::RequestGetSettings()
{
    return Requests->Settings(_adConfig ? _adConfig->_id : QString())
        .Then(this,
              [this](const std::shared_ptr<::Settings>& answer) {
                  _settingsData->Set(*answer);
                  // Recorded on success only: a failed fetch keeps the old time, so the next
                  // TryRefreshData can ask again.
                  _settingsLastRequestedTime = Clock::Now();
                  return answer;
              })
        .Catch(this, [](const std::exception& failure) {
            Utils::LogError(Tag, "Settings request failed: " + QString::fromUtf8(failure.what()));
        });
}

std::optional<TimeSpan> CommonMethods::SettingsAge() const
{
    if (!_settingsLastRequestedTime)
        return std::nullopt;
    const TimeSpan age = Clock::Now() - *_settingsLastRequestedTime;
    // If the clock is set back 45 minutes right after a fetch, -45 becomes 45, which is past the
    // default interval of 30.
    return age < TimeSpan() ? TimeSpan() - age : age;
}

bool CommonMethods::IsTimeToRefresh() const
{
    const std::optional<TimeSpan> age = SettingsAge();
    // Not due before a first successful fetch, nor at exactly 30 minutes with the default
    // interval.
    return age && age->TotalMinutes() > _settingsRefreshIntervalMinutes;
}

qint64 CommonMethods::Timestamp()
{
    const auto data = _settingsData->Get();
    return data ? data->_timestamp : Clock::UnixMilliseconds();
}

void CommonMethods::UpdateLocalSettingsData(const ::Settings& answer)
{
    _settingsData->Set(answer);
}
