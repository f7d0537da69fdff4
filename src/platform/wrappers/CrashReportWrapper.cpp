#include "platform/wrappers/CrashReportWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "platform/CrashReporter.h"
#include "platform/wrappers/ServicesAppWrapper.h"

using namespace ServiceWrappers;

namespace {

CrashReporter& Reporter()
{
    return Services::Get<CrashReporter>();
}

} // namespace

void CrashReportWrapper::Log(const QString& message)
{
    if (_isAvailable)
        CrashReportLog(message);
    else
        LogQueue.append(message);
}

void CrashReportWrapper::LogException(const std::exception_ptr& exception)
{
    if (_isAvailable)
        CrashReportLogException(exception);
    else
        ExceptionQueue.append(exception);
}

void CrashReportWrapper::SetUserId(qint64 userId)
{
    SetUserId(QString::number(userId));
}

void CrashReportWrapper::SetUserId(const QString& userId)
{
    if (_isAvailable)
        CrashReportSetUserId(userId);
    else
        _tempUserId = userId;
}

void CrashReportWrapper::SetCustomKey(const QString& key, const QString& value)
{
    if (_isAvailable)
        CrashReportSetCustomKey(key, value);
    else
        CustomKeysQueue.insert(key, value);
}

void CrashReportWrapper::CrashReportLog(const QString& message)
{
    Reporter().Log(message);
}

void CrashReportWrapper::CrashReportLogException(const std::exception_ptr& exception)
{
    Reporter().LogException(exception);
}

void CrashReportWrapper::CrashReportSetUserId(const QString& userId)
{
    Reporter().SetUserId(userId);
}

void CrashReportWrapper::CrashReportSetCustomKey(const QString& key, const QString& value)
{
    Reporter().SetCustomKey(key, value);
}

void CrashReportWrapper::Init()
{
    ::Log::Info("[CrashReportWrapper] Init");
    CrashReporter& reporter = Reporter();
    for (const QString& line : std::exchange(LogQueue, {}))
        reporter.Log(line);
    for (const std::exception_ptr& exception : std::exchange(ExceptionQueue, {}))
        reporter.LogException(exception);
    if (_tempUserId && !_tempUserId->trimmed().isEmpty())
        reporter.SetUserId(*std::exchange(_tempUserId, std::nullopt));
    for (auto key = CustomKeysQueue.cbegin(); key != CustomKeysQueue.cend(); ++key)
        reporter.SetCustomKey(key.key(), key.value());
    CustomKeysQueue.clear();
    _isAvailable = true;
}

void CrashReportWrapper::ListenForInit()
{
    ServicesAppWrapper::OnAvailable().Subscribe(Owner::Process(), &CrashReportWrapper::Init);
}
