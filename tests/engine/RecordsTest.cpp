/*
 * Pins the exact behaviour of the engine's data layer: JSON records and their limits, dates,
 * seeded random draws, file writes and preferences. Prize is the sample record: its Members method
 * names each field once, and both reading and writing go through it. The tests mostly compare
 * whole texts or values, so a change in member order, number format or draw order shows up as a
 * failure.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "support/Testing.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

// The jump to 512 tells an enumerator's value from its position: Gold is written as 512, not 2.
enum class Metal { None = -1, Bronze, Gold = 512 };

struct Prize {
    QString id;
    qint64 amount = 0;
    // Must equal the default given to WithDefault below, or an untouched Prize would no longer
    // leave its chance out under OmitDefault.
    float chance = 41;
    Metal metal = Metal::Bronze;
    QList<int> days;
    OrderedMap<QString, bool> seen;
    std::shared_ptr<Prize> next;

    void Members(JsonMembers& member)
    {
        member("Id", id);
        member("Amount", amount);
        member.WithDefault("Chance", chance, 41);
        member("Metal", metal);
        member("Days", days, JsonFlag::OneOrMany);
        member("Seen", seen);
        member("Next", next);
    }
};

} // namespace

TEST(Json, RecordsKeepOrderAndExactNumbers)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the amount must stay an integer
    // throughout. The text also tells an empty Id from a null one, and puts "z" before "a" to show
    // that a map is not sorted.
    const QByteArray text = R"({"Id":"","Amount":9007199254740993,"Chance":0.1,"Metal":512,"Days":[1],)"
                            R"("Seen":{"z":true,"a":false},"Next":{"Id":null,"Amount":0,"Chance":41.0,"Metal":0,)"
                            R"("Days":[],"Seen":{},"Next":null}})";
    EXPECT_EQ(ToJson(FromJson<Prize>(text)), text);
    // Null Id, zero amount, chance 41 and null Next are left out, while empty lists and maps are
    // still written.
    EXPECT_EQ(ToJson(Prize{.metal = Metal::None}, JsonFlag::OmitDefault | JsonFlag::EnumName | JsonFlag::CamelCase),
              R"({"metal":"None","days":[],"seen":{}})");
}

TEST(Json, ReadsLenientlyButRefusesNonsense)
{
    // Leniency covers a leading byte order mark, member and enum names in another case, a quoted
    // number, a lone value for a OneOrMany list and an unknown member.
    const auto prize = FromJson<Prize>("\xEF\xBB\xBF"
                                       R"({"amount":"5","Metal":"gold","Days":3,"Extra":{}})");
    EXPECT_EQ(prize.amount, 5);
    EXPECT_EQ(prize.metal, Metal::Gold);
    EXPECT_EQ(prize.days, QList{3});
    // 4294967296 is 2^32, too large for the int items of Days. The 100'000 brackets must be
    // refused by depth before nested reading can exhaust the stack.
    for (const QByteArray& text : QList<QByteArray>{"", "[]", "{", R"({"Amount":null})", R"({"Days":[4294967296]})",
                                                    R"({"Metal":"Tin"})", R"({"Id":{}})", QByteArray(100'000, '[')})
        EXPECT_FALSE(TryFromJson<Prize>(text)) << text.left(40).data();
}

TEST(DateTime, ConvertsAcrossDaylightSaving)
{
    qputenv("TZ", "Europe/Stockholm");
    const auto summer = DateTime::Parse("2027-07-01T10:00:00.25Z")->ToLocalTime();
    EXPECT_EQ(summer.ToString(), "2027-07-01T12:00:00.25+02:00");
    EXPECT_EQ(DateTime::Parse(summer.ToString()), summer);
    // Six months on it is 12:00 on 1 January in Stockholm, where winter time is +01:00, hence 11
    // in UTC; keeping the summer offset would give 10.
    EXPECT_EQ(summer.AddMonths(6).ToUniversalTime().Hour(), 11);
    EXPECT_EQ(DateTime(1970, 1, 2).ToUnixMilliseconds(), 86'400'000);
    // The default value is the earliest date, so going back a day stays there instead of wrapping.
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04")->ToString(), "-1.02:03:04");
    EXPECT_FALSE(DateTime::Parse("2027-02-30"));
}

TEST(Random, DrawsArePinned)
{
    Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(random.Range(10, 110), 53);
    // An empty range gives its lower bound rather than dividing by zero.
    EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(Files, AFailedWriteLeavesNothingBehindAndRecordsStayBounded)
{
    const QDir folder(TemporaryFolder());
    // A folder with something in it cannot be replaced by a file, which makes the write fail; the
    // hidden entries are listed too, so that a leftover temporary file would show.
    folder.mkpath("taken/inner");
    EXPECT_FALSE(Files::Write(folder.filePath("taken"), "new"));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList());

    // The hundred lines come to 790 bytes against a bound of 100. The oldest go first and as whole
    // lines, so the rest still starts with "line ".
    for (int line = 0; line < 100; ++line)
        Files::AppendLine(folder.filePath("log"), "line " + QByteArray::number(line), 100);
    const QByteArray kept = *Files::Read(folder.filePath("log"));
    EXPECT_TRUE(kept.size() <= 100 && kept.startsWith("line ") && kept.endsWith("line 99\n")) << kept.data();
}

TEST(Preferences, BelongToTheirProfile)
{
    const QString first = Profile::Folder();
    Preferences::SetInt("volume", 3);
    Profile::SetFolder(TemporaryFolder());
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    Profile::SetFolder(first);
    EXPECT_EQ(Preferences::GetInt("volume", -1), 3);
}

/// How many times slower the sanitizers' unoptimised build runs what is timed here.
constexpr int SanitizerSlowdown = Sanitized ? 10 : 1;

TEST(Json, ATextOfManyMembersIsReadInLinearTimeAndBoundsRefuseAtTheFirstValuePastThem)
{
    // A hundred thousand names, each read against all before it, took minutes; read in one pass they take a moment.
    QByteArray many = "{";
    for (int index = 0; index < 100'000; ++index)
        many += (index ? ",\"" : "\"") + QByteArray::number(index) + "\":true";
    many += "}";
    QElapsedTimer timer;
    timer.start();
    const JsonValue document = JsonValue::Parse(many);
    const auto map = JsonAs<OrderedMap<QString, bool>>(*document);
    EXPECT_LT(timer.elapsed(), 2000 * SanitizerSlowdown);
    ASSERT_EQ(map.size(), 100'000);
    EXPECT_EQ(map.begin()->first, "0");
    EXPECT_EQ(json::AsBool(*json::Find(*document, "99999")), true);

    // A name given twice keeps its first place and its last value, in the document and in a map read from it.
    const QByteArray twice = R"({"b":1,"a":2,"b":3})";
    EXPECT_EQ(JsonValue::Parse(twice).Dump(), R"({"b":3,"a":2})");
    EXPECT_EQ(ToJson(FromJson<OrderedMap<QString, int>>(twice)), R"({"b":3,"a":2})");
    // "7" and "07" differ as text but are the same int key, so the entry keeps its first place and
    // takes the later value 2.
    EXPECT_EQ(ToJson(FromJson<OrderedMap<int, int>>(R"({"7":1,"07":2,"1":3})")), R"({"7":2,"1":3})");

    const JsonBounds bounds{.deepest = 3, .members = 3, .entries = 4, .longestText = 5, .values = 12};
    struct Case {
        const char* text;
        bool refused;
    };
    // The first row reaches four of the bounds exactly: three levels, three members, four entries
    // and five characters. A repeated name is no new member, so the fourth row passes with four
    // names. Names are held to the text length too. The last row has just 11 numbers, under the
    // limit of 12, so it is refused because the arrays count as values as well.
    const Case cases[] = {
        {R"({"a":[1,2,3,4],"b":{"c":{}},"d":"abcde"})", false},
        {R"({"a":[1,2,3,4,5]})", true},
        {R"({"a":1,"b":2,"c":3,"d":4})", true},
        {R"({"a":1,"b":2,"c":3,"a":4})", false},
        {R"({"a":[[[]]]})", true},
        {R"({"a":"abcdef"})", true},
        {R"({"abcdef":1})", true},
        {R"([[1,1,1,1],[1,1,1,1],[1,1,1]])", true},
    };
    for (const Case& row : cases) {
        if (row.refused)
            EXPECT_THROW(JsonValue::Parse(row.text, bounds), JsonBoundError) << row.text;
        else
            EXPECT_NO_THROW(JsonValue::Parse(row.text, bounds)) << row.text;
    }
    // Malformed text is not a bound's refusal; nesting past the default bound is.
    EXPECT_THROW(
        {
            try {
                JsonValue::Parse(R"({"a":)", bounds);
            } catch (const JsonBoundError&) {
                // A bound's refusal would stop here and fail the test; any other error passes
                // through to the outer check.
                ADD_FAILURE();
            }
        },
        JsonError);
    EXPECT_THROW(JsonValue::Parse(QByteArray(65, '[') + QByteArray(65, ']')), JsonBoundError);
    EXPECT_NO_THROW(JsonValue::Parse(QByteArray(64, '[') + QByteArray(64, ']')));
}
