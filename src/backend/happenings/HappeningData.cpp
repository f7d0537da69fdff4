/*
 * Turns a scheduled instance from the server into a record with absolute times, and answers
 * questions about its state. The constructor converts epoch milliseconds to dates and millisecond
 * counts to spans, then derives the end from start and duration. Status is not stored but worked
 * out on each call by comparing start and end with the device's UTC clock. Members lists the
 * fields for storing and reading back.
 */
#include "backend/happenings/HappeningData.h"

#include "backend/DateTimeUtils.h"
#include "backend/happenings/InvalidHappeningBaseTypeException.h"
#include "engine/core/Clock.h"

namespace CorvaneApi::Happenings {

// The comparison is case-sensitive, so "GameEvent" throws just as an empty text does. The texts
// are not simply the enumerator names: CrossPromotion is sent as "crossPromo".
HappeningBaseType HappeningBaseTypeFromText(const QString& text)
{
    if (text == "gameEvent")
        return HappeningBaseType::GameEvent;
    if (text == "crossPromo")
        return HappeningBaseType::CrossPromotion;
    if (text == "offering")
        return HappeningBaseType::Offering;
    if (text == "message")
        return HappeningBaseType::Message;
    throw InvalidHappeningBaseTypeException(text);
}

// Fields are initialised in the order the class declares them, not in the order written here. The
// local times and the end read fields set earlier, so the UTC start and the duration must stay
// declared before them. With a start of 1000 ms and a duration of 5000 ms, the end lies 6000 ms
// after the epoch. An unknown base type throws while the fields are being set, so no half-filled
// object is left.
HappeningData::HappeningData(const ScheduledHappeningInstance& instance)
    : _applicationId(instance.ApplicationId),
      _priority(instance.Priority),
      _id(instance.Id),
      _happeningId(instance.HappeningId),
      _name(instance.Name),
      _baseType(HappeningBaseTypeFromText(instance.BaseType)),
      _type(instance.Type),
      _published(instance.Published),
      _startTimeUtcDateTime(DateTimeUtils::UnixUtcEpoch.AddMilliseconds(double(instance.StartTimeUtcEpochMs))),
      _startTimeLocalDateTime(_startTimeUtcDateTime.ToLocalTime()),
      _currentServerTimeUtcDateTime(
          DateTimeUtils::UnixUtcEpoch.AddMilliseconds(double(instance.CurrentTimeUtcEpochMs))),
      _currentServerTimeLocalDateTime(_currentServerTimeUtcDateTime.ToLocalTime()),
      _untilAnnounceTimeSpan(TimeSpan::FromMilliseconds(double(instance.MsUntilAnnounce))),
      _untilRegistrationOpenTimeSpan(TimeSpan::FromMilliseconds(double(instance.MsUntilRegistrationOpen))),
      _untilRegistrationClosedTimeSpan(TimeSpan::FromMilliseconds(double(instance.MsUntilRegistrationClosed))),
      _untilStartTimeSpan(TimeSpan::FromMilliseconds(double(instance.MsUntilStart))),
      _durationOfHappeningTimeSpan(TimeSpan::FromMilliseconds(double(instance.MsDuration))),
      _untilRewardClaimStartTimeSpan(TimeSpan::FromMilliseconds(double(instance.MsUntilRewardClaimStart))),
      _rewardClaimDurationTimeSpan(TimeSpan::FromMilliseconds(double(instance.MsRewardClaimDuration))),
      _endTimeUtc(_startTimeUtcDateTime + _durationOfHappeningTimeSpan),
      _roomTemplateName(instance.RoomTemplateName),
      _customJson(instance.CustomJson)
{
    // Order and duplicate names are kept as received, which decides what TryGetResourceAssetUrl
    // finds.
    for (const KeyValue& resource : instance.Resources)
        _resources.append(HappeningAsset(resource.key, resource.value));
}

bool HappeningData::HasStarted() const
{
    // The start instant itself counts as started.
    return _startTimeUtcDateTime <= Clock::UtcNow();
}

bool HappeningData::HasFinished() const
{
    // The end instant already counts as finished, so a happening runs from its start up to but not
    // including its end.
    return _endTimeUtc <= Clock::UtcNow();
}

bool HappeningData::IsRunning() const
{
    return HasStarted() && !HasFinished();
}

// With a duration of zero, start and end coincide and the status goes from Scheduled straight to
// Finished. Undefined is not returned.
HappeningStatus HappeningData::GetStatus() const
{
    if (IsRunning())
        return HappeningStatus::Running;
    return HasFinished() ? HappeningStatus::Finished : HappeningStatus::Scheduled;
}

// Names must match exactly. A resource whose address is empty still gives a value; only a missing
// name gives nullopt.
std::optional<QString> HappeningData::TryGetResourceAssetUrl(const QString& resourceKey) const
{
    for (const HappeningAsset& resource : _resources)
        if (resource.Name() == resourceKey)
            return resource.Url();
    return std::nullopt;
}

QString HappeningData::ToString() const
{
    // Indexed by the number of the status, so the order must follow HappeningStatus.
    static const char* const statuses[] = {"Undefined", "Scheduled", "Running", "Finished"};
    // All values go into one arg call, which replaces the markers in a single pass; a name
    // containing "%2" is therefore printed as it is and not filled with the status.
    return QString("[HappeningData] Name: %1 Status: %2 Priority: %3\n StartTimeUtc: %4\n StartTimeLocal: %5\n "
                   "CurrentServerTimeUtc: %6\n CurrentServerTimeLocal: %7\n EndTimeUtc: %8")
        .arg(_name, statuses[int(GetStatus())], QString::number(_priority), _startTimeUtcDateTime.ToString(),
             _startTimeLocalDateTime.ToString(), _currentServerTimeUtcDateTime.ToString(),
             _currentServerTimeLocalDateTime.ToString(), _endTimeUtc.ToString());
}

// The keys are part of the stored format: under a renamed key, a value stored earlier would no
// longer be found. The end time is listed too, so reading a record back needs no new calculation.
void HappeningData::Members(JsonMembers& member)
{
    member("_published", _published);
    member("_name", _name);
    member("_baseType", _baseType);
    member("_priority", _priority);
    member("_id", _id);
    member("_happeningId", _happeningId);
    member("_applicationId", _applicationId);
    member("_type", _type);
    member("_roomTemplateName", _roomTemplateName);
    member("_resources", _resources);
    member("_customJson", _customJson);
    member("_startTimeUtcDateTime", _startTimeUtcDateTime);
    member("_startTimeLocalDateTime", _startTimeLocalDateTime);
    member("_currentServerTimeUtcDateTime", _currentServerTimeUtcDateTime);
    member("_currentServerTimeLocalDateTime", _currentServerTimeLocalDateTime);
    member("_untilAnnounceTimeSpan", _untilAnnounceTimeSpan);
    member("_untilRegistrationOpenTimeSpan", _untilRegistrationOpenTimeSpan);
    member("_untilRegistrationClosedTimeSpan", _untilRegistrationClosedTimeSpan);
    member("_untilStartTimeSpan", _untilStartTimeSpan);
    member("_durationOfHappeningTimeSpan", _durationOfHappeningTimeSpan);
    member("_untilRewardClaimStartTimeSpan", _untilRewardClaimStartTimeSpan);
    member("_rewardClaimDurationTimeSpan", _rewardClaimDurationTimeSpan);
    member("_endTimeUtc", _endTimeUtc);
}

} // namespace CorvaneApi::Happenings
