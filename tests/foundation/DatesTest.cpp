/*
 * Checks how dates are stored as day-first text, read back from several forms and carried through
 * JSON, and how they are shown to a player. Reading a stored date can rewrite its text, so the
 * tests look at the date first and at the text after it. The display tests combine two sources,
 * the player's chosen language and the device's locale, and set both anew for each case.
 */
#include "engine/core/Json.h"
#include "engine/core/Services.h"
#include "foundation/core/DateTimeExtensions.h"
#include "foundation/core/PlayerLocale.h"
#include "foundation/core/SerializableDateTime.h"
#include "support/Testing.h"

#include <QLocale>

namespace {

// A record with a date inside it, as saved data would hold. Members serves both directions, so the
// names given there are the JSON keys for reading and for writing.
struct Reward {
    QString id;
    SerializableDateTime claimed;
    void Members(JsonMembers& member)
    {
        member("Id", id);
        member("Claimed", claimed);
    }
};

// Answers with a fixed language number, so a case can choose the player's language without any
// settings.
class FixedPlayerLocale : public PlayerLocale {
public:
    explicit FixedPlayerLocale(int number) : _number(number) {}
    int LocaleNumber() const override { return _number; }

private:
    int _number;
};

// Day and month are both below 13 and differ, so swapping them would still make a valid date, but
// a wrong one. Its single-digit parts show whether zeros are padded.
const DateTime MarchFifth(2021, 3, 5, 7, 8, 9);

} // namespace

TEST(SerializableDateTime, StoresDayFirstTextAndReadsItBack)
{
    SerializableDateTime holder;
    EXPECT_EQ(holder.Date(), std::nullopt);
    holder.SetDate(MarchFifth);
    EXPECT_EQ(holder.DateString(), "05/03/2021 07:08:09");
    EXPECT_EQ(holder.Date(), MarchFifth);
    // The year is padded to four digits, so 987 is written as 0987.
    EXPECT_EQ(SerializableDateTime(DateTime(987, 1, 2, 3, 4, 5)).DateString(), "02/01/0987 03:04:05");

    // The text is written as the date reads, whatever its kind.
    EXPECT_EQ(SerializableDateTime(DateTime(2021, 3, 5, 23, 0, 0, DateTimeKind::Utc)).DateString(),
              "05/03/2021 23:00:00");

    holder.SetDate(std::nullopt);
    // Clearing the date must leave a null string and not an empty one, since null is what becomes
    // a JSON null in the next check.
    EXPECT_TRUE(holder.m_dateString.isNull());
    EXPECT_EQ(ToJson(Reward{"r", holder}), R"({"Id":"r","Claimed":{"m_dateString":null}})");
}

TEST(SerializableDateTime, ReadsEachFormAsTheGeneralOrTheHandSplitReadingDoes)
{
    struct Case {
        QString text;
        std::optional<DateTime> date;
        QString storedAfter; ///< the text once read
    };
    // Every text is read day first except the one starting with the year. Two-digit years fall in
    // the near century: 21 gives 2021 and 99 gives 1999. A text the general reading accepts is
    // kept as it was, odd spacing included.
    const QList<Case> cases{
        {{}, std::nullopt, {}},
        {"", std::nullopt, ""},
        {"5/3/2021 7:8:9", MarchFifth, "5/3/2021 7:8:9"},
        {"05/03/2021", DateTime(2021, 3, 5), "05/03/2021"},
        {"  05/03/2021 07:08  ", DateTime(2021, 3, 5, 7, 8, 0), "  05/03/2021 07:08  "},
        {"2021-03-05T07:08:09", MarchFifth, "2021-03-05T07:08:09"},
        {"05-03-2021 07:08:09", MarchFifth, "05-03-2021 07:08:09"},
        {"05.03.21 07:08:09.5", MarchFifth.AddMilliseconds(500), "05.03.21 07:08:09.5"},
        {"05/03/99", DateTime(1999, 3, 5), "05/03/99"},
        // Only the hand split reads these, and they are then stored in the canonical form.
        {"05/03/2021 007:08:09", MarchFifth, "05/03/2021 07:08:09"},
        {"+5/3/2021 7:8:9", MarchFifth, "05/03/2021 07:08:09"},
        // Wrong counts of pieces.
        {"05/03/2021 07:08:09:10", std::nullopt, "05/03/2021 07:08:09:10"},
        {"05/03-2021 07:08:09", std::nullopt, "05/03-2021 07:08:09"},
        {"yesterday", std::nullopt, "yesterday"},
        // The pieces split well but make no date, or are no numbers: no date, and the text is kept.
        {"05/03/2021 25:00:00", std::nullopt, "05/03/2021 25:00:00"},
        {"31/02/2021 07:08:09", std::nullopt, "31/02/2021 07:08:09"},
        {"aa/03/2021 07:08:09", std::nullopt, "aa/03/2021 07:08:09"},
    };
    for (const Case& each : cases) {
        SerializableDateTime holder;
        holder.m_dateString = each.text;
        // Has to run before the text is checked, because this call is what replaces a hand-split
        // text with its canonical form.
        EXPECT_EQ(holder.Date(), each.date) << each.text;
        EXPECT_EQ(holder.DateString(), each.storedAfter) << each.text;
        // QString treats null and empty as equal, so the comparison above cannot tell the first
        // two cases apart.
        EXPECT_EQ(holder.DateString().isNull(), each.text.isNull()) << each.text;
    }
}

// The log first quotes the text the general reading gave up on, then says how the hand split
// ended. Hour 25 splits into proper numbers but makes no date, while "007" is read as 7 and logged
// in canonical form.
TEST(SerializableDateTime, SaysWhyAHandSplitTextMakesNoDate)
{
    const CapturedLog log;
    SerializableDateTime holder;
    holder.m_dateString = "05/03/2021 25:00:00";
    EXPECT_EQ(holder.Date(), std::nullopt);
    EXPECT_TRUE(log.Contains("Regular date time couldn't parse, try do it myself, string: 05/03/2021 25:00:00"));
    EXPECT_TRUE(log.Contains("makes no valid date"));

    holder.m_dateString = "05/03/2021 007:08:09";
    EXPECT_TRUE(holder.Date());
    EXPECT_TRUE(log.Contains("Parsed time: 05/03/2021 07:08:09"));
}

TEST(SerializableDateTime, ARecordReadFromJsonIsWrittenBackCanonical)
{
    auto reward = FromJson<Reward>(R"({"Id":"r","Claimed":{"m_dateString":"05/03/2021 007:08:09"}})");
    // This read turns 007 into 07 in the record itself, so the ToJson below writes the canonical
    // text.
    EXPECT_EQ(reward.claimed.Date(), MarchFifth);
    EXPECT_EQ(ToJson(reward), R"({"Id":"r","Claimed":{"m_dateString":"05/03/2021 07:08:09"}})");
    // The Id is left out here as well: a missing key does not stop the record from being read.
    EXPECT_EQ(FromJson<Reward>(R"({"Claimed":{"m_dateString":null}})").claimed.Date(), std::nullopt);
}

// The player's language decides the order of the parts, the padding and the length of the year;
// the device gives the month name and the separator. So language 1 on a German device gives "5
// März" and 05.03.2021, still day first with a full year.
TEST(DateTimeExtensions, TakeTheOrderFromThePlayerAndTheNamesFromTheDevice)
{
    struct Case {
        int playerLocale;
        QString device;
        QString monthDay;
        QString shortDate;
    };
    const QList<Case> cases{
        {1, "en_US", "5 March", "05/03/2021"}, // English (United Kingdom)
        {11, "en_US", "March 5", "3/5/21"},    // English (United States)
        {11, "en_GB", "March 5", "3/5/21"},
        {1, "de_DE", "5 März", "05.03.2021"}, // the device's separator stands in for "/"
        {3, "en_GB", "5. March", "05.03.21"}, // German order, English names
        {0, "en_GB", "March 5", "3/5/21"},    // no language chosen: plain English
        // A device without a language lends no separator: the player's culture writes the whole date.
        {1, "C", "5 March", "05/03/2021"},
        {11, "C", "March 5", "3/5/21"},
    };
    for (const Case& each : cases) {
        // The default locale belongs to the whole process and stays until changed, so each case
        // sets it before formatting anything.
        QLocale::setDefault(QLocale(each.device));
        Services::Provide<PlayerLocale>(std::make_shared<FixedPlayerLocale>(each.playerLocale));
        EXPECT_EQ(DateTimeExtensions::ToMonthDayStringCultureDependent(MarchFifth), each.monthDay)
            << each.playerLocale << " on " << each.device;
        EXPECT_EQ(DateTimeExtensions::ToShortDateStringCultureDependent(MarchFifth), each.shortDate)
            << each.playerLocale << " on " << each.device;
    }
}
