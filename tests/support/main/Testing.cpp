/*
 * Runs the tests inside a headless game. main fixes the time zone, clock, seeds and profile folder
 * before the frame loop exists, then subscribes to faults and appends two listeners: one splits a
 * run of several tests into child processes, the other shuts the game down after a test. The Run
 * functions step that same loop, so game time passes only while a test asks for it. The fault
 * handler and ExpectedFaults share one pointer, which decides whether a fault is collected or
 * fails the test.
 */
#include "support/Testing.h"

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Headless.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <list>
#include <unistd.h>

namespace {

ExpectedFaults* expectedFaults = nullptr;
// Clearing this list removes the folders from disk. The exits through std::_Exit must clear it
// themselves, since no static destructors run there.
std::list<QTemporaryDir> temporaryFolders;

/// Takes the game down while its test can still be failed.
class ShutDownAfterTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { FrameLoop::ShutDown(); }
};

/// Managers last for a process, so a run of several tests starts this program again for each.
class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override
    {
        if (all.test_to_run_count() <= 1)
            return;
        int failed = 0;
        for (int suite = 0; suite < all.total_test_suite_count(); ++suite) {
            for (int index = 0; index < all.GetTestSuite(suite)->total_test_count(); ++index) {
                const testing::TestInfo& test = *all.GetTestSuite(suite)->GetTestInfo(index);
                // The filter selects exactly one test, so the child's own count is 1 and it
                // returns above instead of starting children again.
                const QString filter = Format("--gtest_filter={0}.{1}", test.test_suite_name(), test.name());
                if (test.should_run())
                    failed +=
                        QProcess::execute(QCoreApplication::applicationFilePath(), {filter, "--gtest_brief=1"}) != 0;
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        std::fflush(stdout);
        temporaryFolders.clear();
        // Leaving here keeps the parent from running the tests itself. The exit code is 1 however
        // many children failed.
        std::_Exit(failed > 0);
    }
};

} // namespace

void RunFrames(int count)
{
    while (count-- > 0)
        FrameLoop::Step();
}

void RunSeconds(double seconds)
{
    // Rounds to the nearest whole number of frames, so less than half a step runs none.
    RunFrames(qRound(seconds / FrameLoop::StepSeconds));
}

bool RunUntil(const std::function<bool()>& condition, double seconds)
{
    return Headless::RunUntil(condition, seconds);
}

QString SevenZip()
{
    for (const char* name : {"7zz", "7z"})
        if (const QString found = QStandardPaths::findExecutable(name); !found.isEmpty())
            return found;
    return "7zz";
}

QString TemporaryFolder()
{
    return temporaryFolders.emplace_back(QDir::tempPath() + "/lettaro-test-XXXXXX").path();
}

void KillTheGame()
{
    // As a kill after the game's last frame: what that frame handed to the disk is there.
    Files::Settle();
    std::fflush(nullptr);
    temporaryFolders.clear();
    std::_Exit(testing::Test::HasFailure() ? 1 : 0);
}

QString Shots()
{
    const QString folder = qEnvironmentVariable("LETTARO_SHOTS");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

ExpectedFaults::ExpectedFaults()
{
    // One at a time: the end of any of them clears the pointer, and faults fail the test again.
    expectedFaults = this;
}

ExpectedFaults::~ExpectedFaults()
{
    expectedFaults = nullptr;
}

CapturedLog::CapturedLog()
{
    _sink = Log::AddSink([this](Log::Level, const QString& line) {
        const std::scoped_lock lock(_mutex);
        _text += line + '\n';
    });
}

CapturedLog::~CapturedLog()
{
    Log::RemoveSink(_sink);
}

QString CapturedLog::Text() const
{
    const std::scoped_lock lock(_mutex);
    return _text;
}

// Text still buffered is flushed before the descriptor is switched, or it would land in the
// capture file.
CapturedStderr::CapturedStderr() : _file(TemporaryFolder() + "/stderr"), _saved(dup(STDERR_FILENO))
{
    std::fflush(stderr);
    const int file = open(qPrintable(_file), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
}

CapturedStderr::~CapturedStderr()
{
    (void)Stop();
}

QString CapturedStderr::Stop()
{
    // The first Stop leaves -1 here, so the destructor after an explicit Stop does nothing.
    if (_saved < 0)
        return {};
    // Flushed while the descriptor still leads to the file; only then is the real one put back and
    // the file read.
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(std::exchange(_saved, -1));
    const QString text = QString::fromUtf8(Files::Read(_file).value_or(QByteArray()));
    std::fputs(qUtf8Printable(text), stderr);
    return text;
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const DateTime& time, std::ostream* out)
{
    *out << time.ToString();
}

void PrintTo(const TimeSpan& span, std::ostream* out)
{
    *out << span.ToString();
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    // Compiled templates are kept in the build folder, not in the user's cache, for the test programs and the tools
    // that they start.
    qputenv("XDG_CACHE_HOME", LETTARO_TEST_CACHE);
    Headless::Prepare(TestStartTime);
    Random::FixSeeds(1);
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    Profile::SetFolder(TemporaryFolder());

    const FrameLoop loop;
    Faults::OnFault().Subscribe(Owner::Process(), [](const QString& fault) {
        if (expectedFaults)
            expectedFaults->seen.append(fault);
        else
            ADD_FAILURE() << fault;
    });
    // googletest owns the listeners and calls end events in reverse order, so the shutdown comes
    // before the default printer's result.
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    testing::UnitTest::GetInstance()->listeners().Append(new ShutDownAfterTest);
    return RUN_ALL_TESTS();
}
